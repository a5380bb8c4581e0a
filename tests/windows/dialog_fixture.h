#pragma once
// The three windows on fake services for tests that open a modal dialog on purpose: no
// guard against dialogs, but every dialog a test expects is closed by the test itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "fake_services.h"
#include "main_window_fixture.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"

class DialogFixture : public ::testing::Test, public FakeServices {
protected:
    DialogFixture() {
        EnsureTestApplication();
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(workDir.path());
        form1 = std::make_unique<TForm1>(services);
        form1->setAutoTick(false);
        form2 = std::make_unique<TForm2>(services, *form1);
        form3 = std::make_unique<TForm3>(services, *form1);
        form1->setWindows(form2.get(), form3.get());
    }
    ~DialogFixture() override {
        form3.reset();
        form2.reset();
        form1.reset();
        QDir::setCurrent(previousDir_);
    }

    QTemporaryDir workDir;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;

private:
    QString previousDir_;
};
