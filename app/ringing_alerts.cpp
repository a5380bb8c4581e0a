#include "ringing_alerts.h"

RingingAlerts::RingingAlerts(DesktopNotifier& notifier, std::function<void(RingKind)> stop,
                             std::function<void()> changed)
    : notifier_(notifier), stop_(std::move(stop)), changed_(std::move(changed)) {
    notifier_.setActionHandler([this](DesktopNotifier::Id id, const QString& key) {
        if (key != QLatin1String(StopAction)) return;
        for (const RingKind kind : {RingKind::Alarm, RingKind::Countdown}) {
            if (id != 0 && ids_[index(kind)] == id) stop_(kind);
        }
    });
}

void RingingAlerts::started(RingKind kind, const QString& text, const QString& stopLabel,
                            QWidget* window) {
    if (ringing(kind)) return;
    ids_[index(kind)] =
        notifier_.show(text, QString(), {QString::fromLatin1(StopAction), stopLabel});
    notifier_.requestAttention(window);
    if (changed_) changed_();
}

void RingingAlerts::stopped(RingKind kind) {
    const DesktopNotifier::Id id = std::exchange(ids_[index(kind)], 0);
    if (id == 0) return;
    notifier_.close(id);
    if (changed_) changed_();
}
