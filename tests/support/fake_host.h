/*
 * Test doubles for every host facility: each one answers from public fields that a test fills in
 * beforehand and records what it was asked, so a test can both steer and check the code under
 * test. FakeHost owns one double of each kind and passes their addresses to a
 * platform::ScopedHost. Because scope is declared last, it is built only after every double exists
 * and is destroyed before any of them.
 */
#pragma once

#include "platform/host.h"
#include "support/recording_programs.h"

#include <QMap>
#include <QMutex>
#include <QStringList>
#include <optional>

namespace morvek::test {

class RecordingMessageSink final : public platform::MessageSink {
public:
    // Keeps every text in the order it was shown, so a test can check that none appeared or count
    // them.
    void ShowMessage(const QString& text) override { messages.append(text); }
    QStringList messages;
};

class FakeSettings final : public platform::Settings {
public:
    QVariant Value(const QString& section, const QString& key,
                   const QVariant& defaultValue) const override {
        // Keys join section and key with a slash, so a test presets or reads a value as
        // values["Frame/ZoomHtml"]; an absent key returns the caller's default.
        return values.value(section + u'/' + key, defaultValue);
    }
    void SetValue(const QString& section, const QString& key, const QVariant& value) override {
        values.insert(section + u'/' + key, value);
    }
    void RemoveSection(const QString& section) override {
        // Removes every key under the section's prefix; the trailing slash keeps section "Frame"
        // from also removing keys of "FrameX".
        values.removeIf([&](auto it) { return it.key().startsWith(section + u'/'); });
    }
    QMap<QString, QVariant> values;
};

class FakeEnvironment final : public platform::Environment {
public:
    std::optional<QString> Get(const QString& name) const override {
        const auto it = variables.constFind(name);
        // An unset variable gives nullopt, which a caller can tell apart from a variable that is
        // set.
        return it == variables.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    void Set(const QString& name, const QString& value) override { variables.insert(name, value); }
    QStringList Block() const override {
        // Lines come as name=value in the QMap's key order, so the block is sorted by name
        // whatever order the test used to set them.
        QStringList block;
        for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
            block.append(it.key() + u'=' + it.value());
        }
        return block;
    }
    QMap<QString, QString> variables;
};

class FakeMountTable final : public platform::MountTable {
public:
    // Returns the list the test filled in, which is empty unless set.
    QList<platform::MountEntry> Mounts() const override { return mounts; }
    QList<platform::MountEntry> mounts;
};

class FakeSystemInfo final : public platform::SystemInfo {
public:
    QString LoginName() const override { return loginName; }
    QString CreateGuid() const override { return guid; }
    QString TempPath() const override { return tempPath; }
    // The tick count stands still at ticks until the test changes it.
    quint32 TickCount() const override { return ticks; }
    bool ShiftKeyDown() const override { return shift; }

    QString loginName = QStringLiteral("tester");
    QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
    QString tempPath;
    quint32 ticks = 0;
    bool shift = false;
};

class FakeDesktopApplications final : public platform::DesktopApplications {
public:
    QString DefaultProgramFor(const QString& mimeType) const override {
        // Every query is logged, including queries for types that have no program, which get a
        // default-constructed QString.
        asked.append(mimeType);
        return programs.value(mimeType);
    }
    QString DefaultProgramIconFor(const QString& mimeType) const override {
        return icons.value(mimeType);
    }
    // Records the file and the folder, and answers `openFailure`. Documents are opened on
    // worker threads, several at a time.
    QString OpenWithDefaultProgram(const QString& hostPath, const QString& folder) const override {
        const QMutexLocker lock(&openedMutex);
        opened.append({hostPath, folder});
        return openFailure;
    }
    // Copies only the file names, under the same mutex as the recording, so a test can read them
    // while opens are still running.
    QList<QString> OpenedFiles() const {
        const QMutexLocker lock(&openedMutex);
        QList<QString> files;
        for (const Opened& open : opened) {
            files.append(open.file);
        }
        return files;
    }
    struct Opened {
        QString file;
        QString folder;
        bool operator==(const Opened&) const = default;
    };
    QMap<QString, QString> programs;
    QMap<QString, QString> icons;
    QString openFailure;
    // These are mutable because the const query methods record into them.
    mutable QStringList asked;
    mutable QList<Opened> opened;
    mutable QMutex openedMutex;
};

// Every host facility replaced by a double for the life of the object.
class FakeHost final {
public:
    FakeHost()
        : scope(platform::Host{&messages, &settings, &environment, &mounts, &system, &desktop,
                               &programs}) {}

    RecordingMessageSink messages;
    FakeSettings settings;
    FakeEnvironment environment;
    FakeMountTable mounts;
    FakeSystemInfo system;
    FakeDesktopApplications desktop;
    RecordingPrograms programs;

private:
    platform::ScopedHost scope;
};

} // namespace morvek::test
