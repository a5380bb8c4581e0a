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
        <source>Stundensignal</source>
        <translation>Hourly chime</translation>
    </message>
    <message>
        <source>Viertel-Signal</source>
        <translation>Quarter-hour chime</translation>
    </message>
    <message>
        <source>Ton Geben</source>
        <translation>Play tone</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>In Tray</source>
        <translation>To tray</translation>
    </message>
    <message>
        <source>Piep jede x Sekunden</source>
        <translation>Beep every x seconds</translation>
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
        <translation>(seconds / number of beeps)</translation>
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
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stoppuhr</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Mit Windows starten</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>Uhrzeit immer im Vordergrund</source>
        <translation>Time always on top</translation>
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
</context>
<context>
    <name>CalcErrors</name>
    <message>
        <source>invalid formule</source>
        <translation>Invalid formula</translation>
    </message>
    <message>
        <source>? operand </source>
        <translation>Missing or unknown operand</translation>
    </message>
    <message>
        <source>Invalid expression</source>
        <translation>Invalid expression</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>Invalid values</translation>
    </message>
    <message>
        <source>Calculator is busy</source>
        <translation>The calculator is busy</translation>
    </message>
    <message>
        <source>Invalid formula (..)</source>
        <translation>Invalid formula (brackets)</translation>
    </message>
    <message>
        <source>Error, not enough params</source>
        <translation>Error: not enough parameters</translation>
    </message>
    <message>
        <source>Not enough params</source>
        <translation>Not enough parameters</translation>
    </message>
    <message>
        <source>Too many params</source>
        <translation>Too many parameters</translation>
    </message>
    <message>
        <source>String value end error</source>
        <translation>Error at the end of a text</translation>
    </message>
    <message>
        <source>Invalid set parameter [..]</source>
        <translation>Invalid set parameter [..]</translation>
    </message>
    <message>
        <source>Invalid parameter for operation in [..]</source>
        <translation>Invalid parameter for the operation in [..]</translation>
    </message>
    <message>
        <source>Internal error, function with params</source>
        <translation>Internal error: function with parameters</translation>
    </message>
    <message>
        <source>Formula nested too deeply</source>
        <translation>Formula nested too deeply</translation>
    </message>
    <message>
        <source>Formula too complex</source>
        <translation>Formula too complex</translation>
    </message>
    <message>
        <source>Text too long</source>
        <translation>Text too long</translation>
    </message>
    <message>
        <source>Wrong number in %1</source>
        <translation>Wrong number in %1</translation>
    </message>
    <message>
        <source>Invalid varaible name %1</source>
        <translation>Invalid variable name %1</translation>
    </message>
    <message>
        <source>Invalid function %1...)</source>
        <translation>Invalid function %1...)</translation>
    </message>
    <message>
        <source>Unknown variable:%1, invalid character in name</source>
        <translation>Unknown variable: %1, invalid character in name</translation>
    </message>
    <message>
        <source>Unknown variable:%1</source>
        <translation>Unknown variable: %1</translation>
    </message>
    <message>
        <source>Error, convert to numeric value:%1</source>
        <translation>Cannot convert to a number: %1</translation>
    </message>
    <message>
        <source>Internal error oper code %1</source>
        <translation>Internal error, operation code %1</translation>
    </message>
</context>
</TS>
