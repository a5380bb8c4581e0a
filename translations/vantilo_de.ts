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
        <source>&amp;Stundensignal</source>
        <translation>&amp;Stundensignal</translation>
    </message>
    <message>
        <source>&amp;Viertel-Signal</source>
        <translation>&amp;Viertel-Signal</translation>
    </message>
    <message>
        <source>Ton Geben</source>
        <translation>Ton Geben</translation>
    </message>
    <message>
        <source>I&amp;nfo</source>
        <translation>I&amp;nfo</translation>
    </message>
    <message>
        <source>&amp;In Tray</source>
        <translation>&amp;In Tray</translation>
    </message>
    <message>
        <source>&amp;Piep jede x Sekunden</source>
        <translation>&amp;Piep jede x Sekunden</translation>
    </message>
    <message>
        <source>&amp;Alarm (hh/mm/ss)</source>
        <translation>&amp;Alarm (hh/mm/ss)</translation>
    </message>
    <message>
        <source>Alarm S&amp;TOP</source>
        <translation>Alarm S&amp;TOP</translation>
    </message>
    <message>
        <source>&amp;Countdown (hh/mm/ss)</source>
        <translation>&amp;Countdown (hh/mm/ss)</translation>
    </message>
    <message>
        <source>Count&amp;down ALARM Stop</source>
        <translation>Count&amp;down ALARM Stop</translation>
    </message>
    <message>
        <source>(Sekunden/Anzahl Beep)</source>
        <translation>(Sekunden/Anzahl Beep)</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Sta&amp;rt</source>
        <translation>Sta&amp;rt</translation>
    </message>
    <message>
        <source>Paus&amp;e</source>
        <translation>Paus&amp;e</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>St&amp;opp</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>Stoppuhr</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>&amp;Beim Anmelden starten</source>
        <translation>&amp;Beim Anmelden starten</translation>
    </message>
    <message>
        <source>&amp;Uhrzeit immer im Vordergrund</source>
        <translation>&amp;Uhrzeit immer im Vordergrund</translation>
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
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer: Ihr fehlt die erste Zeile.</source>
        <translation>Die Datei %1 ist leer: Ihr fehlt die erste Zeile.</translation>
    </message>
    <message>
        <source>Die erste Zeile von %1, „%2“, ist kein Wahrheitswert (-1 oder 0).</source>
        <translation>Die erste Zeile von %1, „%2“, ist kein Wahrheitswert (-1 oder 0).</translation>
    </message>
    <message>
        <source>Der Start beim Anmelden kann nicht eingerichtet werden: %1</source>
        <translation>Der Start beim Anmelden kann nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <source>Der Start beim Anmelden kann nicht abgeschaltet werden: %1</source>
        <translation>Der Start beim Anmelden kann nicht abgeschaltet werden: %1</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Sch&amp;lummern</source>
        <translation>Sch&amp;lummern</translation>
    </message>
    <message>
        <source>Sch&amp;lummern (%1 min)</source>
        <translation>Sch&amp;lummern (%1 min)</translation>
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
    <message>
        <source>Sch&amp;lummern (%1 min)</source>
        <translation>Sch&amp;lummern (%1 min)</translation>
    </message>
    <message>
        <source>%1, schlummert bis %2</source>
        <translation>%1, schlummert bis %2</translation>
    </message>
</context>
<context>
    <name>CalcErrors</name>
    <message>
        <source>de</source>
        <comment>The language of the calculator's error messages: de or en</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Gezeigt sind die ersten %1 von %2 Zeichen; „Alles kopieren“ kopiert den ganzen Text.</source>
        <translation>Gezeigt sind die ersten %1 von %2 Zeichen; „Alles kopieren“ kopiert den ganzen Text.</translation>
    </message>
    <message>
        <source>Alles kopieren</source>
        <translation>Alles kopieren</translation>
    </message>
</context>
</TS>
