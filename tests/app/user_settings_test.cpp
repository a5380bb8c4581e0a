// Remembered settings: a round trip of every value through the file, the language choice
// over restores and restarts, and settings files that cannot be used as they are.
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QSystemTrayIcon>

#include "timing_test_support.h"
#include "user_settings.h"

namespace {

// Carries settings from one set of windows to the next through a file in a temporary folder, or
// feeds a hand-written file to a set and looks at what the widgets then show. A Run joins new
// windows to a UserSettings on a given path, while the services beneath come from the fixture and
// are shared by the runs of a test. restore() comes first, then watch() where later changes
// matter, then the changes themselves. Complaints are counted as newlines on standard error.
class UserSettingsTest : public MainWindowFixture {
protected:
    QString path() const { return configDir.filePath(QStringLiteral("vantilo/vantilo.conf")); }

    // A second run of the program on the same services and settings file.
    struct Run {
        explicit Run(Services& services, const QString& path) : windows(CreateWindows(services)) {
            form1->setAutoTick(false);
            settings = std::make_unique<UserSettings>(path, *form1, *form2);
        }
        // The settings were built on both windows, so they go while those still exist.
        ~Run() { settings.reset(); }
        Ui::TForm1& ui() { return *form1->ui; }
        ProgramWindows windows;
        // Refers into `windows`, which has to be declared above it: members are initialised in
        // order of declaration, and the constructor body already uses form1.
        std::unique_ptr<TForm1>& form1 = windows.form1;
        std::unique_ptr<TForm2>& form2 = windows.form2;
        std::unique_ptr<UserSettings> settings;
    };

    // Returns void because ASSERT_TRUE needs that; a failure leaves this helper only, and the
    // calling test goes on. The QFile closes on return, so the content is on disk before a Run
    // reads it.
    void writeFile(const QByteArray& content) {
        // QFile creates a missing file but not the folders above it.
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Restores a run from the file; gives what went to standard error.
    std::string restoreInto(Run& run) {
        ::testing::internal::CaptureStderr();
        // Only restore() lies inside the capture, so output from building the Run is not counted.
        run.settings->restore();
        return ::testing::internal::GetCapturedStderr();
    }
    // QComboBox sends activated only for a choice by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    void chooseLanguage(Ui::TForm1& u, int index) {
        u.ComboBox1->setCurrentIndex(index);
        emit u.ComboBox1->activated(index);
    }

    QTemporaryDir configDir;
};

TEST_F(UserSettingsTest, EveryValueTheUserSetsComesBackAfterARestart) {
    {
        // Lives in its own block and is gone before the second run is built, so the values can
        // reach that one only through the file.
        Run first(services, path());
        first.settings->restore();
        first.settings->watch();
        auto& u = first.ui();
        u.CheckBox1->setChecked(false);
        u.CheckBox2->setChecked(false);
        u.SpinEdit1->setValue(45);
        u.SpinEdit2->setValue(3);
        u.CheckBox3->setChecked(true);
        u.SpinEdit3->setValue(7);
        u.SpinEdit4->setValue(15);
        u.SpinEdit5->setValue(9);
        u.CheckBox4->setChecked(true);
        u.SpinEdit6->setValue(2);
        u.SpinEdit7->setValue(30);
        u.SpinEdit8->setValue(12);
        u.CheckBox5->setChecked(true);  // running: not remembered as such
        u.SpinEdit9->setValue(99);
        u.TrackBar1->setValue(33);
        chooseLanguage(u, 1);
        first.form1->Button7Click(u.Button7);  // the stopwatch runs

        first.form1->Button10Click(u.Button10);
        first.form2->move(120, 140);
        first.form2->resize(300, 90);
        first.form2->ui->Button2->click();
        first.form2->ui->SpinEdit1->setValue(77);
        first.form2->setFixedColour(QColor(0x12, 0x34, 0x56));
        emit first.form2->colourModeChosen(false);
        first.settings->flush();
        // The program ends with the floating clock still shown.
        first.form1->close();
    }

    Run second(services, path());
    EXPECT_EQ(restoreInto(second), "");
    auto& u = second.ui();
    EXPECT_FALSE(u.CheckBox1->isChecked());
    EXPECT_FALSE(u.CheckBox2->isChecked());
    EXPECT_TRUE(u.CheckBox3->isChecked());
    EXPECT_EQ(u.SpinEdit1->value(), 45);
    EXPECT_EQ(u.Label2->text(), "45");  // the beeper counts from its interval
    EXPECT_EQ(u.SpinEdit2->value(), 3);
    EXPECT_TRUE(u.CheckBox4->isChecked());
    EXPECT_EQ(QList<int>({u.SpinEdit3->value(), u.SpinEdit4->value(), u.SpinEdit5->value()}),
              QList<int>({7, 15, 9}));
    EXPECT_EQ(QList<int>({u.SpinEdit6->value(), u.SpinEdit7->value(), u.SpinEdit8->value()}),
              QList<int>({2, 30, 12}));
    // What was running does not start again: the countdown box was checked and the stopwatch
    // started in the first run, yet both are off here, while the countdown's times did return.
    EXPECT_FALSE(u.CheckBox5->isChecked());
    EXPECT_EQ(second.form1->Stoppuhr_Start, 0);
    EXPECT_EQ(u.SpinEdit9->value(), 99);
    EXPECT_EQ(u.TrackBar1->value(), 33);
    EXPECT_EQ(u.Label1->font().pointSize(), 33);
    second.form1->show();
    EXPECT_EQ(u.ComboBox1->currentText(), "en");  // over the German system

    EXPECT_TRUE(second.settings->floatingShown());
    EXPECT_EQ(second.form2->pos(), QPoint(120, 140));
    EXPECT_EQ(second.form2->size(), QSize(300, 90));
    EXPECT_FALSE(second.form2->framed());
    EXPECT_EQ(second.form2->ui->SpinEdit1->value(), 77);
    EXPECT_EQ(second.form2->fontColor(), QColor(0x12, 0x34, 0x56));
    // Fixed: the colour check does not come round in this run.
    EXPECT_GT(second.form1->Schriftfarbe, 999999);
}

TEST_F(UserSettingsTest, TheFileLiesInTheUsersConfigurationFolder) {
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    EXPECT_EQ(UserSettings::DefaultPath(), configDir.path() + "/vantilo/vantilo.conf");
    // The variable belongs to the whole process, so later tests would see the change. If it was
    // unset before, it comes back empty, which the XDG rules treat the same.
    qputenv("XDG_CONFIG_HOME", previous);
}

TEST_F(UserSettingsTest, TheLanguageChoiceOutlastsATripToTheTray) {
    Run run(services, path());
    run.settings->restore();
    run.settings->watch();
    run.form1->show();
    EXPECT_EQ(run.ui().ComboBox1->currentText(), "de");
    chooseLanguage(run.ui(), 1);
    run.form1->Button3Click(run.ui().Button3);
    run.form1->TrayIcon1DblClick(run.form1->TrayIcon1);
    EXPECT_EQ(run.ui().ComboBox1->currentText(), "en");
    EXPECT_EQ(run.form1->Language->current(), "en");
}

// The content is a QByteArray with an explicit length where needed: a plain C string would end at
// the zero byte that opens the garbage case.
struct BadFile {
    const char* name;
    QByteArray content;
};

TEST_F(UserSettingsTest, UnusableFilesGiveDefaultsOrTheNearestValueAndOneLine) {
    const BadFile cases[] = {
        {"garbage", QByteArray("\x00\xff\xfe[[[main\nalarmHour=\x01\x02\n\xc3", 17)},
        {"wrong types",
         "[main]\nalarmHour=seven\nalarm=maybe\nvolume=@Invalid()\nlanguage=fr\n"
         "[floating]\nautomaticColour=false\ncolour=no colour\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.content);
        Run run(services, path());
        const std::string err = restoreInto(run);
        // One line for the whole file, not one per value: the second case holds several values
        // that cannot be used.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(run.ui().SpinEdit3->value(), 1);
        EXPECT_FALSE(run.ui().CheckBox4->isChecked());
        EXPECT_EQ(run.ui().SpinEdit9->value(), 30);
        EXPECT_TRUE(run.form1->ChosenLanguage.isEmpty());
        run.form1->Timer1Timer(run.form1.get());  // and the program runs
    }
}

TEST_F(UserSettingsTest, OutOfRangeValuesTakeTheNearestAllowedOne) {
    writeFile(
        "[main]\nalarmHour=99\nvolume=-5\nbeeperCount=11\nclockSize=2147483648\n"
        "[floating]\nperiod=0\nwidth=1\nheight=100000\n");
    Run run(services, path());
    const std::string err = restoreInto(run);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(run.ui().SpinEdit3->value(), 23);
    EXPECT_EQ(run.ui().SpinEdit9->value(), 1);
    EXPECT_EQ(run.ui().SpinEdit2->value(), 10);
    // 2147483648 is one more than a 32-bit int holds. It still ends at the upper limit of 50,
    // whereas a wrapped, negative number would have ended at the lower one.
    EXPECT_EQ(run.ui().TrackBar1->value(), 50);
    EXPECT_EQ(run.form2->ui->SpinEdit1->value(), 1);
    EXPECT_EQ(run.form2->width(), 20);
}

TEST_F(UserSettingsTest, AFileThatCannotBeReadOrWrittenCostsOnlyTheRemembering) {
    struct Place {
        const char* name;
        QString path;
        // Lines expected from restore(): a folder at the path is there but unreadable as a file,
        // which gives one; below /dev/null nothing can exist, which counts as no file yet and
        // gives none.
        int readLines;
    };
    QDir().mkpath(path());  // a folder where the file should be
    const Place places[] = {
        {"folder in its place", path(), 1},
        {"folder that cannot be made", QStringLiteral("/dev/null/vantilo/vantilo.conf"), 0},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        Run run(services, p.path);
        const std::string err = restoreInto(run);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), p.readLines) << err;
        EXPECT_EQ(run.ui().SpinEdit9->value(), 30);
        run.settings->watch();
        ::testing::internal::CaptureStderr();
        run.ui().SpinEdit9->setValue(40);
        run.ui().SpinEdit9->setValue(50);
        const std::string writeErr = ::testing::internal::GetCapturedStderr();
        // Both changes fail to reach the file, but only one line tells of it, so a user moving the
        // volume is not flooded with messages.
        EXPECT_EQ(std::count(writeErr.begin(), writeErr.end(), '\n'), 1) << writeErr;
        EXPECT_EQ(run.ui().SpinEdit9->value(), 50);
    }
}

}  // namespace
