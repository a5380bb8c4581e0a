<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantilo V2.0</source>
        <translation>Vantilo V2.0</translation>
    </message>
    <message>
        <source>Stundensignal</source>
        <translation>Stundensignal</translation>
    </message>
    <message>
        <source>Viertel-Signal</source>
        <translation>Viertel-Signal</translation>
    </message>
    <message>
        <source>Ton Geben</source>
        <translation>Ton Geben</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>In Tray</source>
        <translation>In Tray</translation>
    </message>
    <message>
        <source>Piep jede x Sekunden</source>
        <translation>Piep jede x Sekunden</translation>
    </message>
    <message>
        <source>Alarm (hh/mm/ss)</source>
        <translation>Alarm (hh/mm/ss)</translation>
    </message>
    <message>
        <source>Alarm STOP</source>
        <translation>Alarm STOP</translation>
    </message>
    <message>
        <source>Countdown (hh/mm/ss)</source>
        <translation>Countdown (hh/mm/ss)</translation>
    </message>
    <message>
        <source>Countdown ALARM Stop</source>
        <translation>Countdown ALARM Stop</translation>
    </message>
    <message>
        <source>(Sekunden/Anzahl Beep)</source>
        <translation>(Sekunden/Anzahl Beep)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stoppuhr</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Mit Windows starten</source>
        <translation>Mit Windows starten</translation>
    </message>
    <message>
        <source>Uhrzeit immer im Vordergrund</source>
        <translation>Uhrzeit immer im Vordergrund</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>Countdown %1</source>
        <translation>Countdown %1</translation>
    </message>
    <message>
        <source>%1, verspätet: geläutet um %2</source>
        <translation>%1, verspätet: geläutet um %2</translation>
    </message>
    <message>
        <source>Schriftgröße der Uhr</source>
        <translation>Schriftgröße der Uhr</translation>
    </message>
    <message>
        <source>Piep-Intervall in Sekunden</source>
        <translation>Piep-Intervall in Sekunden</translation>
    </message>
    <message>
        <source>Anzahl Pieptöne</source>
        <translation>Anzahl Pieptöne</translation>
    </message>
    <message>
        <source>Alarm Stunde</source>
        <translation>Alarm Stunde</translation>
    </message>
    <message>
        <source>Alarm Minute</source>
        <translation>Alarm Minute</translation>
    </message>
    <message>
        <source>Alarm Sekunde</source>
        <translation>Alarm Sekunde</translation>
    </message>
    <message>
        <source>Countdown Stunden</source>
        <translation>Countdown Stunden</translation>
    </message>
    <message>
        <source>Countdown Minuten</source>
        <translation>Countdown Minuten</translation>
    </message>
    <message>
        <source>Countdown Sekunden</source>
        <translation>Countdown Sekunden</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Summe</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>SumVal(x,y,...)</source>
        <translation>SumVal(x,y,...)</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>AvgVal(x,y,...)</source>
        <translation>AvgVal(x,y,...)</translation>
    </message>
    <message>
        <source>Größter Wert</source>
        <translation>Größter Wert</translation>
    </message>
    <message>
        <source>MaxVal(x,y,...)</source>
        <translation>MaxVal(x,y,...)</translation>
    </message>
    <message>
        <source>Kleinster Wert</source>
        <translation>Kleinster Wert</translation>
    </message>
    <message>
        <source>MinVal(X,y,...)</source>
        <translation>MinVal(X,y,...)</translation>
    </message>
    <message>
        <source>Bruch</source>
        <translation>Bruch</translation>
    </message>
    <message>
        <source>Frac(x/x)</source>
        <translation>Frac(x/x)</translation>
    </message>
    <message>
        <source>Expontential</source>
        <translation>Expontential</translation>
    </message>
    <message>
        <source>Exp(x)</source>
        <translation>Exp(x)</translation>
    </message>
    <message>
        <source>Wurzel</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>Sqrt(x)</source>
        <translation>Sqrt(x)</translation>
    </message>
    <message>
        <source>Kosinus</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Cos(x)</source>
        <translation>Cos(x)</translation>
    </message>
    <message>
        <source>Kotangens</source>
        <translation>Kotangens</translation>
    </message>
    <message>
        <source>CTg(x)</source>
        <translation>CTg(x)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Formelfeld schließen</source>
        <translation>Formelfeld schließen</translation>
    </message>
    <message>
        <source>Verlauf der Formeln</source>
        <translation>Verlauf der Formeln</translation>
    </message>
</context>
<context>
    <name>FloatingClock</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Fensterrahmen für das Verschieben anzeigen.</source>
        <translation>Fensterrahmen für das Verschieben anzeigen.</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Fensterrahmen für das Verschieben Ausblenden.</source>
        <translation>Fensterrahmen für das Verschieben Ausblenden.</translation>
    </message>
    <message>
        <source>Stellen Sie den Sekunden Rhytmus ein, indem die Zeitfarbe angepasst wird (Standart 30)</source>
        <translation>Stellen Sie den Sekunden Rhytmus ein, indem die Zeitfarbe angepasst wird (Standart 30)</translation>
    </message>
    <message>
        <source>Sekunden zwischen den Anpassungen der Schriftfarbe</source>
        <translation>Sekunden zwischen den Anpassungen der Schriftfarbe</translation>
    </message>
    <message>
        <source>Schriftfarbe wechseln</source>
        <translation>Schriftfarbe wechseln</translation>
    </message>
    <message>
        <source>Soll die Schriftfarbe sich automatisch anpassen?</source>
        <translation>Soll die Schriftfarbe sich automatisch anpassen?</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Webseite besuchen</source>
        <translation>Webseite besuchen</translation>
    </message>
    <message>
        <source>Die Webseite kann hier nicht geöffnet werden. Ihre Adresse:</source>
        <translation>Die Webseite kann hier nicht geöffnet werden. Ihre Adresse:</translation>
    </message>
</context>
<context>
    <name>AddressDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Das Handbuch kann hier nicht geöffnet werden. Es liegt hier:</source>
        <translation>Das Handbuch kann hier nicht geöffnet werden. Es liegt hier:</translation>
    </message>
    <message>
        <source>Das Handbuch wurde nicht gefunden. Es gehört hierher:</source>
        <translation>Das Handbuch wurde nicht gefunden. Es gehört hierher:</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>die Datei war beim Start nicht lesbar und wird nicht ersetzt</source>
        <translation>die Datei war beim Start nicht lesbar und wird nicht ersetzt</translation>
    </message>
    <message>
        <source>Die Einstellungen können nicht gespeichert werden (%1).
Die Datei %2 bleibt, wie sie war; Vantilo versucht es bei der nächsten Änderung und beim Beenden wieder.</source>
        <translation>Die Einstellungen können nicht gespeichert werden (%1).
Die Datei %2 bleibt, wie sie war; Vantilo versucht es bei der nächsten Änderung und beim Beenden wieder.</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Kein Infobereich (Tray) und keine Taskleiste: ein verstecktes Fenster käme nicht zurück. Unter GNOME schafft die Erweiterung „AppIndicator and KStatusNotifierItem Support“ einen Infobereich.</source>
        <translation>Kein Infobereich (Tray) und keine Taskleiste: ein verstecktes Fenster käme nicht zurück. Unter GNOME schafft die Erweiterung „AppIndicator and KStatusNotifierItem Support“ einen Infobereich.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Hauptfenster ausblenden</source>
        <translation>Hauptfenster ausblenden</translation>
    </message>
    <message>
        <source>Hauptfenster anzeigen</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>Uhrzeit immer im Vordergrund</source>
        <translation>Uhrzeit immer im Vordergrund</translation>
    </message>
    <message>
        <source>Alarm stoppen</source>
        <translation>Alarm stoppen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>Countdown %1</source>
        <translation>Countdown %1</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>CalcErrors</name>
    <message>
        <source>invalid formule</source>
        <translation>Ungültige Formel</translation>
    </message>
    <message>
        <source>? operand </source>
        <translation>Operand fehlt oder ist unbekannt</translation>
    </message>
    <message>
        <source>Invalid expression</source>
        <translation>Ungültiger Ausdruck</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>Ungültige Werte</translation>
    </message>
    <message>
        <source>Calculator is busy</source>
        <translation>Der Rechner ist beschäftigt</translation>
    </message>
    <message>
        <source>Invalid formula (..)</source>
        <translation>Ungültige Formel (Klammern)</translation>
    </message>
    <message>
        <source>Error, not enough params</source>
        <translation>Fehler: zu wenige Parameter</translation>
    </message>
    <message>
        <source>Not enough params</source>
        <translation>Zu wenige Parameter</translation>
    </message>
    <message>
        <source>Too many params</source>
        <translation>Zu viele Parameter</translation>
    </message>
    <message>
        <source>String value end error</source>
        <translation>Fehler am Ende eines Textes</translation>
    </message>
    <message>
        <source>Invalid set parameter [..]</source>
        <translation>Ungültiger Mengenparameter [..]</translation>
    </message>
    <message>
        <source>Invalid parameter for operation in [..]</source>
        <translation>Ungültiger Parameter für die Operation in [..]</translation>
    </message>
    <message>
        <source>Internal error, function with params</source>
        <translation>Interner Fehler: Funktion mit Parametern</translation>
    </message>
    <message>
        <source>Formula nested too deeply</source>
        <translation>Formel zu tief verschachtelt</translation>
    </message>
    <message>
        <source>Formula too complex</source>
        <translation>Formel zu komplex</translation>
    </message>
    <message>
        <source>Text too long</source>
        <translation>Text zu lang</translation>
    </message>
    <message>
        <source>Wrong number in %1</source>
        <translation>Falsche Zahl in %1</translation>
    </message>
    <message>
        <source>Invalid varaible name %1</source>
        <translation>Ungültiger Variablenname %1</translation>
    </message>
    <message>
        <source>Invalid function %1...)</source>
        <translation>Ungültige Funktion %1...)</translation>
    </message>
    <message>
        <source>Unknown variable:%1, invalid character in name</source>
        <translation>Unbekannte Variable: %1, ungültiges Zeichen im Namen</translation>
    </message>
    <message>
        <source>Unknown variable:%1</source>
        <translation>Unbekannte Variable: %1</translation>
    </message>
    <message>
        <source>Error, convert to numeric value:%1</source>
        <translation>Fehler beim Umwandeln in eine Zahl: %1</translation>
    </message>
    <message>
        <source>Internal error oper code %1</source>
        <translation>Interner Fehler, Operationscode %1</translation>
    </message>
</context>
</TS>
