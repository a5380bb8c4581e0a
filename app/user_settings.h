#pragma once
// The values the user sets on the main window and the floating clock, remembered in an INI
// file (QSettings): restored at start, written as the user changes them. QSettings writes
// through a temporary file renamed over the old one, so a crash never leaves half a file.
// What cannot be read falls back to the default (a value out of range to the nearest one in
// range) with one line on standard error; a file that cannot be written costs only the
// remembering, reported once.
#include <QObject>
#include <QSettings>
#include <QStringList>

#include <memory>

class QAbstractSlider;
class QCheckBox;
class QSpinBox;
class QTimer;
class TForm1;
class TForm2;

class UserSettings final : public QObject {
    Q_OBJECT

public:
    // The file of the user's settings: $XDG_CONFIG_HOME/vantilo/vantilo.conf.
    static QString DefaultPath();

    UserSettings(const QString& path, TForm1& form1, TForm2& form2);
    ~UserSettings() override;

    // Puts the remembered values into both windows; call before the main window is first
    // shown. A running countdown and the stopwatch are not remembered: they start stopped.
    void restore();
    // Whether the floating clock was shown when the settings were last written.
    bool floatingShown() const { return floatingShown_; }
    // From now on every change is written; ends when the main window closes.
    void watch();
    // Writes what is waiting (the floating clock's place follows a drag with a short delay).
    void flush();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool readBool(const QString& key, bool fallback);
    int readInt(const QString& key, int minimum, int maximum, int fallback);
    void restoreCheckBox(const QString& key, QCheckBox* box);
    void restoreSpinBox(const QString& key, QSpinBox* box);
    void restoreSlider(const QString& key, QAbstractSlider* slider);
    void write(const QString& key, const QVariant& value);
    void writeFloatingPlace();
    void sync();

    QSettings file_;
    TForm1& form1_;
    TForm2& form2_;
    QStringList unreadable_;
    bool floatingShown_ = false;
    bool watching_ = false;
    bool writeFailed_ = false;
    QTimer* placeTimer_ = nullptr;
};
