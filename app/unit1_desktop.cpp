// Desktop integration: tray, autostart, language, clock font size, the other windows.
#include "unit1.h"

// The handlers from here down have empty bodies and leave the sender unnamed, so a call changes no
// widget or member; Button4Click to Button9Click, defined beside their features, do act.
void TForm1::Button1Click(QObject*) {}
void TForm1::Button2Click(QObject*) {}
void TForm1::Button3Click(QObject*) {}
void TForm1::Button10Click(QObject*) {}
void TForm1::TrayIcon1DblClick(QObject*) {}
void TForm1::TrackBar1Change(QObject*) {}
void TForm1::ComboBox1Select(QObject*) {}
void TForm1::ComboBox1Change(QObject*) {}
void TForm1::ComboBox1Click(QObject*) {}
void TForm1::ComboBox1CloseUp(QObject*) {}
void TForm1::ComboBox1Enter(QObject*) {}
void TForm1::ComboBox1Exit(QObject*) {}
void TForm1::CheckBox6Change(QObject*) {}
