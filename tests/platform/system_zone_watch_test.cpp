// SPDX-License-Identifier: GPL-3.0-or-later
// The watch on the system's zone file, on a link of the test's own: each way the file
// changes is reported once, and nothing else is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/system_zone_watch.h"

namespace {

TEST(SystemZoneWatchTest, ARelinkANewFileAndNewContentsAreEachReportedOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("localtime"));
    const auto write = [&](const QString& name, const QByteArray& contents) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    };
    const auto relink = [&](const QString& name) {
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(dir.filePath(name), link));
    };
    write(QStringLiteral("UTC"), "utc");
    write(QStringLiteral("Tokyo"), "tokyo");
    relink(QStringLiteral("UTC"));

    SystemZoneWatch watch(link.toStdString());
    EXPECT_FALSE(watch.changed());  // takes the present state
    EXPECT_FALSE(watch.changed());
    relink(QStringLiteral("Tokyo"));
    EXPECT_TRUE(watch.changed());
    EXPECT_FALSE(watch.changed());
    write(QStringLiteral("Tokyo"), "tokyo, longer");  // contents replaced in place
    EXPECT_TRUE(watch.changed());
    EXPECT_FALSE(watch.changed());
    QFile::remove(link);  // gone: the C library falls back to UTC
    EXPECT_TRUE(watch.changed());
    EXPECT_FALSE(watch.changed());

    SystemZoneWatch fromEnvironment(link.toStdString(), true);
    relink(QStringLiteral("UTC"));
    fromEnvironment.changed();
    relink(QStringLiteral("Tokyo"));
    EXPECT_FALSE(fromEnvironment.changed());  // TZ names the zone: the file does not count
}

}  // namespace
