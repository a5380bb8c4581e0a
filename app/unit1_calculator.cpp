// Calculator panel.
#include "unit1.h"

void TForm1::Edit1Change(QObject*) {}
void TForm1::Edit1Click(QObject*) {}
void TForm1::Edit1Exit(QObject*) {}
void TForm1::Edit1MouseLeave(QObject*) {}
void TForm1::Label7Click(QObject*) {}
void TForm1::Label8Click(QObject*) {}
void TForm1::Label9Click(QObject*) {}
void TForm1::Label10Click(QObject*) {}
void TForm1::Label11Click(QObject*) {}
void TForm1::Label12Click(QObject*) {}
void TForm1::Label13Click(QObject*) {}
void TForm1::Label14Click(QObject*) {}
void TForm1::Label15Click(QObject*) {}
void TForm1::Label16Click(QObject*) {}
void TForm1::Button6Click(QObject*) {}
