// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A notification service that keeps what it shows in a list, and invokes actions on demand.
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/desktop_notifier.h"

struct ShownNotification {
    DesktopNotifier::Id id = 0;
    QString title;
    QString body;
    QStringList actions;
    bool open = true;
};

class FakeNotifier final : public DesktopNotifier {
public:
    Id show(const QString& title, const QString& body, const QStringList& actions) override {
        shown.append({nextId_, title, body, actions, true});
        return nextId_++;
    }
    void close(Id id) override {
        for (auto& n : shown)
            if (n.id == id) n.open = false;
    }
    void setActionHandler(ActionHandler handler) override { handler_ = std::move(handler); }
    void requestAttention(QWidget*) override { ++attentionRequests; }

    // The user chooses the action key on the notification id.
    void invoke(Id id, const QString& key) {
        if (handler_) handler_(id, key);
    }
    // The notifications that are open now.
    QList<ShownNotification> open() const {
        QList<ShownNotification> out;
        for (const auto& n : shown)
            if (n.open) out.append(n);
        return out;
    }

    QList<ShownNotification> shown;
    int attentionRequests = 0;

private:
    Id nextId_ = 1;
    ActionHandler handler_;
};
