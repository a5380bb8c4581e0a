<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantilo V2.0</source>
        <translation>Vantilo V2.0</translation>
    </message>
    <message>
        <source>&amp;Stundensignal</source>
        <translation>&amp;Hourly chime</translation>
    </message>
    <message>
        <source>&amp;Viertel-Signal</source>
        <translation>&amp;Quarter-hour chime</translation>
    </message>
    <message>
        <source>Ton Geben</source>
        <translation>Play tone</translation>
    </message>
    <message>
        <source>I&amp;nfo</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;In Tray</source>
        <translation>To tra&amp;y</translation>
    </message>
    <message>
        <source>&amp;Piep jede x Sekunden</source>
        <translation>&amp;Beep every x seconds</translation>
    </message>
    <message>
        <source>&amp;Alarm (hh/mm/ss)</source>
        <translation>&amp;Alarm (hh/mm/ss)</translation>
    </message>
    <message>
        <source>Alarm S&amp;TOP</source>
        <translation>Alar&amp;m STOP</translation>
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
        <translation>(seconds / number of beeps)</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Sta&amp;rt</source>
        <translation>Sta&amp;rt</translation>
    </message>
    <message>
        <source>Paus&amp;e</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>St&amp;opp</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Stoppuhr</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>&amp;Beim Anmelden starten</source>
        <translation>Start at &amp;login</translation>
    </message>
    <message>
        <source>&amp;Uhrzeit immer im Vordergrund</source>
        <translation>&amp;Time always on top</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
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
        <translation>%1, late: rung at %2</translation>
    </message>
    <message>
        <source>Schriftgröße der Uhr</source>
        <translation>Clock font size</translation>
    </message>
    <message>
        <source>Piep-Intervall in Sekunden</source>
        <translation>Beep interval in seconds</translation>
    </message>
    <message>
        <source>Anzahl Pieptöne</source>
        <translation>Number of beeps</translation>
    </message>
    <message>
        <source>Alarm Stunde</source>
        <translation>Alarm hour</translation>
    </message>
    <message>
        <source>Alarm Minute</source>
        <translation>Alarm minute</translation>
    </message>
    <message>
        <source>Alarm Sekunde</source>
        <translation>Alarm second</translation>
    </message>
    <message>
        <source>Countdown Stunden</source>
        <translation>Countdown hours</translation>
    </message>
    <message>
        <source>Countdown Minuten</source>
        <translation>Countdown minutes</translation>
    </message>
    <message>
        <source>Countdown Sekunden</source>
        <translation>Countdown seconds</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer: Ihr fehlt die erste Zeile.</source>
        <translation>The file %1 is empty: it has no first line.</translation>
    </message>
    <message>
        <source>Die erste Zeile von %1, „%2“, ist kein Wahrheitswert (-1 oder 0).</source>
        <translation>The first line of %1, "%2", is not a truth value (-1 or 0).</translation>
    </message>
    <message>
        <source>Der Start beim Anmelden kann nicht eingerichtet werden: %1</source>
        <translation>Start at login cannot be set up: %1</translation>
    </message>
    <message>
        <source>Der Start beim Anmelden kann nicht abgeschaltet werden: %1</source>
        <translation>Start at login cannot be switched off: %1</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Sch&amp;lummern</source>
        <translation>S&amp;nooze</translation>
    </message>
    <message>
        <source>Sch&amp;lummern (%1 min)</source>
        <translation>S&amp;nooze (%1 min)</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Summe</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>SumVal(x,y,...)</source>
        <translation>SumVal(x,y,...)</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>AvgVal(x,y,...)</source>
        <translation>AvgVal(x,y,...)</translation>
    </message>
    <message>
        <source>Größter Wert</source>
        <translation>Largest value</translation>
    </message>
    <message>
        <source>MaxVal(x,y,...)</source>
        <translation>MaxVal(x,y,...)</translation>
    </message>
    <message>
        <source>Kleinster Wert</source>
        <translation>Smallest value</translation>
    </message>
    <message>
        <source>MinVal(X,y,...)</source>
        <translation>MinVal(X,y,...)</translation>
    </message>
    <message>
        <source>Bruch</source>
        <translation>Fraction</translation>
    </message>
    <message>
        <source>Frac(x/x)</source>
        <translation>Frac(x/x)</translation>
    </message>
    <message>
        <source>Expontential</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Exp(x)</source>
        <translation>Exp(x)</translation>
    </message>
    <message>
        <source>Wurzel</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Sqrt(x)</source>
        <translation>Sqrt(x)</translation>
    </message>
    <message>
        <source>Kosinus</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Cos(x)</source>
        <translation>Cos(x)</translation>
    </message>
    <message>
        <source>Kotangens</source>
        <translation>Cotangent</translation>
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
        <translation>Close the formula panel</translation>
    </message>
    <message>
        <source>Verlauf der Formeln</source>
        <translation>Formula history</translation>
    </message>
</context>
<context>
    <name>FloatingClock</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Fensterrahmen für das Verschieben anzeigen.</source>
        <translation>Show the window frame for moving.</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Fensterrahmen für das Verschieben Ausblenden.</source>
        <translation>Hide the window frame for moving.</translation>
    </message>
    <message>
        <source>Stellen Sie den Sekunden Rhytmus ein, indem die Zeitfarbe angepasst wird (Standart 30)</source>
        <translation>Set the interval in seconds at which the time colour is adapted (default 30)</translation>
    </message>
    <message>
        <source>Sekunden zwischen den Anpassungen der Schriftfarbe</source>
        <translation>Seconds between adjustments of the text colour</translation>
    </message>
    <message>
        <source>Schriftfarbe wechseln</source>
        <translation>Change font colour</translation>
    </message>
    <message>
        <source>Soll die Schriftfarbe sich automatisch anpassen?</source>
        <translation>Should the font colour adapt automatically?</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>Webseite besuchen</source>
        <translation>Visit website</translation>
    </message>
    <message>
        <source>Die Webseite kann hier nicht geöffnet werden. Ihre Adresse:</source>
        <translation>The web page cannot be opened here. Its address:</translation>
    </message>
</context>
<context>
    <name>AddressDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Das Handbuch kann hier nicht geöffnet werden. Es liegt hier:</source>
        <translation>The manual cannot be opened here. It lies here:</translation>
    </message>
    <message>
        <source>Das Handbuch wurde nicht gefunden. Es gehört hierher:</source>
        <translation>The manual was not found. It belongs here:</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>die Datei war beim Start nicht lesbar und wird nicht ersetzt</source>
        <translation>the file could not be read at the start and is not replaced</translation>
    </message>
    <message>
        <source>Die Einstellungen können nicht gespeichert werden (%1).
Die Datei %2 bleibt, wie sie war; Vantilo versucht es bei der nächsten Änderung und beim Beenden wieder.</source>
        <translation>The settings cannot be saved (%1).
The file %2 stays as it was; Vantilo tries again at the next change and when it quits.</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Kein Infobereich (Tray) und keine Taskleiste: ein verstecktes Fenster käme nicht zurück. Unter GNOME schafft die Erweiterung „AppIndicator and KStatusNotifierItem Support“ einen Infobereich.</source>
        <translation>No notification area (tray) and no taskbar: a hidden window could not come back. On GNOME the extension “AppIndicator and KStatusNotifierItem Support” adds a notification area.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Hauptfenster ausblenden</source>
        <translation>Hide main window</translation>
    </message>
    <message>
        <source>Hauptfenster anzeigen</source>
        <translation>Show main window</translation>
    </message>
    <message>
        <source>Uhrzeit immer im Vordergrund</source>
        <translation>Time always on top</translation>
    </message>
    <message>
        <source>Alarm stoppen</source>
        <translation>Stop alarm</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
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
        <translation>Help</translation>
    </message>
    <message>
        <source>Sch&amp;lummern (%1 min)</source>
        <translation>S&amp;nooze (%1 min)</translation>
    </message>
    <message>
        <source>%1, schlummert bis %2</source>
        <translation>%1, snoozed until %2</translation>
    </message>
</context>
<context>
    <name>CalcErrors</name>
    <message>
        <source>de</source>
        <comment>The language of the calculator's error messages: de or en</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Gezeigt sind die ersten %1 von %2 Zeichen; „Alles kopieren“ kopiert den ganzen Text.</source>
        <translation>Shown are the first %1 of %2 characters; “Copy all” copies the whole text.</translation>
    </message>
    <message>
        <source>Alles kopieren</source>
        <translation>Copy all</translation>
    </message>
</context>
</TS>
