#include "user_settings.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "ui_unit1.h"
#include "unit1.h"
#include "unit2.h"

namespace {

// A dragged floating clock is written once it has come to rest.
constexpr int PlaceDelayMs = 500;
// A window larger than this is no clock; a smaller one could not be grabbed again.
constexpr int MaxFloatingSide = 8000;
constexpr int MinFloatingSide = 20;

QString Key(const char* group, const char* name) {
    return QLatin1String(group) + QLatin1Char('/') + QLatin1String(name);
}

// The remembered controls of the main window, each with its key.
struct CheckBoxKey {
    const char* key;
    QCheckBox* Ui::TForm1::*box;
};
struct SpinBoxKey {
    const char* key;
    QSpinBox* Ui::TForm1::*box;
};

// CheckBox5 (the countdown's switch) is not among them: a countdown starts stopped.
const CheckBoxKey MainCheckBoxes[] = {
    {"hourlyChime", &Ui::TForm1::CheckBox1},
    {"quarterChime", &Ui::TForm1::CheckBox2},
    {"beeper", &Ui::TForm1::CheckBox3},
    {"alarm", &Ui::TForm1::CheckBox4},
};
const SpinBoxKey MainSpinBoxes[] = {
    {"beeperInterval", &Ui::TForm1::SpinEdit1},   {"beeperCount", &Ui::TForm1::SpinEdit2},
    {"alarmHour", &Ui::TForm1::SpinEdit3},        {"alarmMinute", &Ui::TForm1::SpinEdit4},
    {"alarmSecond", &Ui::TForm1::SpinEdit5},      {"countdownHours", &Ui::TForm1::SpinEdit6},
    {"countdownMinutes", &Ui::TForm1::SpinEdit7}, {"countdownSeconds", &Ui::TForm1::SpinEdit8},
    {"volume", &Ui::TForm1::SpinEdit9},
};

const char* const FloatingKeys[] = {"period", "width",           "height", "x",    "y",
                                    "framed", "automaticColour", "colour", "shown"};

QStringList KnownKeys() {
    QStringList keys{Key("main", "clockSize"), Key("main", "language")};
    for (const auto& entry : MainCheckBoxes) keys << Key("main", entry.key);
    for (const auto& entry : MainSpinBoxes) keys << Key("main", entry.key);
    for (const char* name : FloatingKeys) keys << Key("floating", name);
    return keys;
}

}  // namespace

QString UserSettings::DefaultPath() {
    // QSettings' own user-scope INI file would be vantilo.ini; the agreed name is .conf.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vantilo/vantilo.conf");
}

UserSettings::UserSettings(const QString& path, TForm1& form1, TForm2& form2)
    : file_(path, QSettings::IniFormat), form1_(form1), form2_(form2) {
    placeTimer_ = new QTimer(this);
    placeTimer_->setSingleShot(true);
    placeTimer_->setInterval(PlaceDelayMs);
    connect(placeTimer_, &QTimer::timeout, this, [this] {
        writeFloatingPlace();
        sync();
    });
}

UserSettings::~UserSettings() = default;

bool UserSettings::readBool(const QString& key, bool fallback) {
    if (!file_.contains(key)) return fallback;
    const QString text = file_.value(key).toString().trimmed().toLower();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    unreadable_.append(key);
    return fallback;
}

int UserSettings::readInt(const QString& key, int minimum, int maximum, int fallback) {
    if (!file_.contains(key)) return fallback;
    bool ok = false;
    const qlonglong value = file_.value(key).toString().trimmed().toLongLong(&ok);
    if (!ok) {
        unreadable_.append(key);
        return fallback;
    }
    if (value < minimum || value > maximum) unreadable_.append(key);
    return static_cast<int>(std::clamp<qlonglong>(value, minimum, maximum));
}

void UserSettings::restoreCheckBox(const QString& key, QCheckBox* box) {
    box->setChecked(readBool(key, box->isChecked()));
}

void UserSettings::restoreSpinBox(const QString& key, QSpinBox* box) {
    box->setValue(readInt(key, box->minimum(), box->maximum(), box->value()));
}

void UserSettings::restoreSlider(const QString& key, QAbstractSlider* slider) {
    slider->setValue(readInt(key, slider->minimum(), slider->maximum(), slider->value()));
}

void UserSettings::restore() {
    unreadable_.clear();
    const QSettings::Status status = file_.status();
    const QFileInfo info(file_.fileName());
    const bool nothingRead = info.isFile() && info.size() > 0 && file_.allKeys().isEmpty();
    if (status != QSettings::NoError || nothingRead) {
        std::fprintf(stderr, "vantilo: the settings file %s cannot be read; using the defaults\n",
                     qPrintable(file_.fileName()));
        return;
    }
    auto& u = *form1_.ui;
    // The spin edits first: a restored beeper switch loads its counter from the interval.
    for (const auto& entry : MainSpinBoxes) restoreSpinBox(Key("main", entry.key), u.*entry.box);
    for (const auto& entry : MainCheckBoxes) {
        restoreCheckBox(Key("main", entry.key), u.*entry.box);
    }
    restoreSlider(Key("main", "clockSize"), u.TrackBar1);
    const QString languageKey = Key("main", "language");
    if (file_.contains(languageKey)) {
        const QString language = file_.value(languageKey).toString();
        if (u.ComboBox1->findText(language) >= 0) {
            form1_.ChosenLanguage = language;
        } else {
            unreadable_.append(languageKey);
        }
    }

    restoreSpinBox(Key("floating", "period"), form2_.periodEdit());
    QRect place(form2_.pos(), form2_.size());
    place.setWidth(
        readInt(Key("floating", "width"), MinFloatingSide, MaxFloatingSide, place.width()));
    place.setHeight(
        readInt(Key("floating", "height"), MinFloatingSide, MaxFloatingSide, place.height()));
    const QPoint at(
        readInt(Key("floating", "x"), -MaxFloatingSide * 4, MaxFloatingSide * 4, place.x()),
        readInt(Key("floating", "y"), -MaxFloatingSide * 4, MaxFloatingSide * 4, place.y()));
    // A place no screen shows any longer (a screen unplugged) keeps the designed one.
    bool onScreen = false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        onScreen = onScreen || screen->availableGeometry().intersects(QRect(at, place.size()));
    }
    form2_.resize(place.size());
    if (onScreen) form2_.move(at);
    if (!readBool(Key("floating", "framed"), true)) form2_.Button2Click(&form2_);
    if (!readBool(Key("floating", "automaticColour"), true)) {
        const QString colourKey = Key("floating", "colour");
        const QColor colour(file_.value(colourKey).toString());
        if (file_.contains(colourKey) && !colour.isValid()) unreadable_.append(colourKey);
        form2_.setFixedColour(colour.isValid() ? colour : QColor(Qt::black));
    }
    floatingShown_ = readBool(Key("floating", "shown"), false);

    // Keys of no setting (a damaged file, a hand edit gone wrong) are reported too.
    const QStringList known = KnownKeys();
    for (const QString& key : file_.allKeys()) {
        if (!known.contains(key) && !unreadable_.contains(key)) unreadable_.append(key);
    }
    if (!unreadable_.isEmpty()) {
        std::fprintf(stderr,
                     "vantilo: the settings file %s holds unusable values (%s); using the "
                     "defaults or the nearest allowed values for them\n",
                     qPrintable(file_.fileName()),
                     qPrintable(unreadable_.join(QStringLiteral(", "))));
    }
}

void UserSettings::watch() {
    if (watching_) return;
    watching_ = true;
    auto& u = *form1_.ui;
    for (const auto& entry : MainCheckBoxes) {
        QCheckBox* box = u.*entry.box;
        const QString key = Key("main", entry.key);
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) { write(key, on); });
    }
    for (const auto& entry : MainSpinBoxes) {
        const QString key = Key("main", entry.key);
        connect(u.*entry.box, &QSpinBox::valueChanged, this,
                [this, key](int value) { write(key, value); });
    }
    connect(u.TrackBar1, &QSlider::valueChanged, this,
            [this](int value) { write(Key("main", "clockSize"), value); });
    // Connected after the window's own handler, which has taken the choice by now.
    connect(u.ComboBox1, &QComboBox::activated, this,
            [this] { write(Key("main", "language"), form1_.ChosenLanguage); });

    connect(form2_.periodEdit(), &QSpinBox::valueChanged, this,
            [this](int value) { write(Key("floating", "period"), value); });
    connect(&form2_, &TForm2::frameChosen, this,
            [this](bool framed) { write(Key("floating", "framed"), framed); });
    connect(&form2_, &TForm2::colourModeChosen, this, [this](bool automatic) {
        if (!automatic) file_.setValue(Key("floating", "colour"), form2_.fontColor().name());
        write(Key("floating", "automaticColour"), automatic);
    });
    form2_.installEventFilter(this);
    // Closing the main window ends the program: the windows' going away is no choice of the
    // user's to remember.
    connect(&form1_, &TForm1::closed, this, [this] {
        flush();
        watching_ = false;
        form2_.removeEventFilter(this);
    });
}

bool UserSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form2_ && watching_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                placeTimer_->start();
                break;
            case QEvent::Show:
            case QEvent::Hide:
                // A change of frame hides and shows the window again at once: wait for the
                // state it settles in.
                placeTimer_->start();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void UserSettings::writeFloatingPlace() {
    if (!watching_) return;
    file_.setValue(Key("floating", "shown"), form2_.isVisible());
    file_.setValue(Key("floating", "framed"), form2_.framed());
    file_.setValue(Key("floating", "x"), form2_.x());
    file_.setValue(Key("floating", "y"), form2_.y());
    file_.setValue(Key("floating", "width"), form2_.width());
    file_.setValue(Key("floating", "height"), form2_.height());
}

void UserSettings::write(const QString& key, const QVariant& value) {
    if (!watching_) return;
    file_.setValue(key, value);
    sync();
}

void UserSettings::flush() {
    if (placeTimer_->isActive()) {
        placeTimer_->stop();
        writeFloatingPlace();
    }
    sync();
}

void UserSettings::sync() {
    file_.sync();
    if (file_.status() == QSettings::NoError || writeFailed_) return;
    writeFailed_ = true;
    std::fprintf(stderr,
                 "vantilo: the settings file %s cannot be written; changes will not be "
                 "remembered\n",
                 qPrintable(file_.fileName()));
}
