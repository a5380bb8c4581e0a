#pragma once
// The floating clock: the main window's time text above all other windows.
#include <QWidget>

#include <memory>

#include "services.h"

class TForm1;
namespace Ui {
class TForm2;
}

class TForm2 : public QWidget {
    Q_OBJECT

public:
    TForm2(Services& services, TForm1& form1, QWidget* parent = nullptr);
    ~TForm2() override;

    const std::unique_ptr<Ui::TForm2> ui;
    Services& services;
    TForm1& Form1;

    void FormCreate(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    // The colour check: the text gets the complement of a sampled screen pixel.
    void Button3Click(QObject* Sender);
    void SpinEdit1Click(QObject* Sender);
};
