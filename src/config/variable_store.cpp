#include "config/variable_store.h"

#include "base/ascii.h"
#include "base/log.h"
#include "platform/host.h"

namespace morvek::config {
namespace {

// Environment values this long are not used at all: cutting them would silently turn a path
// into one that names another place.
constexpr qsizetype kMaxEnvironmentValue = 999;

// Only the process environment can hold a value that refers to itself; the bound ends such
// an expansion instead of letting it grow without end.
constexpr int kMaxSubstitutions = 1000;

// Expansion lengthens a text by at most this many characters. Far above any real path or
// text, it stops values that each refer twice to the one before from doubling without end.
constexpr qsizetype kMaxGrowth = 1024 * 1024;

void LogCut(const QString& name, qsizetype length) {
    base::AppendLog(
        QStringLiteral("Variable %1: Wert nach %2 Zeichen abgeschnitten").arg(name).arg(length));
}

std::optional<QString> UsableEnvironmentValue(const QString& name) {
    const std::optional<QString> value = platform::CurrentHost().environment->Get(name);
    if (!value || value->isEmpty() || value->size() > kMaxEnvironmentValue) {
        return std::nullopt;
    }
    return value;
}

std::optional<QString> Find(const QMap<QString, QString>& map, const QString& key) {
    const auto it = map.constFind(key);
    return it == map.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

} // namespace

void CVariableStore::SetVariable(const QString& name, const QString& value, bool isSystem) {
    QString expanded = value;
    if (ExpandWithinBound(expanded)) {
        LogCut(name, expanded.size());
    }
    const QString key = base::ToUpperAscii(name);
    if (isSystem) {
        platform::CurrentHost().environment->Set(name, expanded);
        systemVariables.insert(key, expanded);
    } else {
        localVariables.insert(key, expanded);
    }
}

std::optional<QString> CVariableStore::GetVariable(const QString& name) const {
    const QString key = base::ToUpperAscii(name);
    if (std::optional<QString> value = Find(localVariables, key)) {
        return value;
    }
    if (std::optional<QString> value = Find(systemVariables, key)) {
        return value;
    }
    // Portals are written for an environment whose names ignore case; the upper-case form
    // finds %Path% or %home% where names are case-sensitive.
    if (std::optional<QString> value = UsableEnvironmentValue(name)) {
        return value;
    }
    return key == name ? std::nullopt : UsableEnvironmentValue(key);
}

void CVariableStore::ExpandVariables(QString& text) const {
    if (const std::optional<QString> cutAt = ExpandWithinBound(text)) {
        LogCut(*cutAt, text.size());
    }
}

// The part before a reference holds no "%" any more: it is moved into `done` and never searched
// again, which is the same as searching again from the start, and dropping an unknown
// reference does not move the rest of the text.
QStringList CVariableStore::UndefinedNames(QString text) const {
    QStringList undefined;
    ExpandWithinBound(text, &undefined);
    return undefined;
}

std::optional<QString> CVariableStore::ExpandWithinBound(QString& text,
                                                         QStringList* undefined) const {
    const qsizetype limit = text.size() + kMaxGrowth;
    QString done;
    qsizetype from = 0;
    int substitutions = 0;
    while (substitutions < kMaxSubstitutions) {
        const qsizetype start = text.indexOf(u'%', from);
        if (start < 0 || start == text.size() - 1) {
            break;
        }
        const qsizetype end = text.indexOf(u'%', start + 1);
        if (end < 0) {
            break;
        }
        done += QStringView(text).sliced(from, start - from);
        from = end + 1;
        const QString name = text.sliced(start + 1, end - start - 1);
        const std::optional<QString> value = GetVariable(name);
        if (!value) {
            if (undefined) {
                undefined->append(name);
            }
            continue;
        }
        ++substitutions;
        const QStringView rest = QStringView(text).sliced(from);
        if (done.size() + value->size() + rest.size() > limit) {
            done += QStringView(*value).left(limit - done.size());
            done += rest.left(limit - done.size());
            text = done;
            return name;
        }
        text = *value + rest;
        from = 0;
    }
    text = done + QStringView(text).sliced(from);
    return std::nullopt;
}

void CVariableStore::EnumerateVariables(bool isSystem, QStringList& names,
                                        QStringList& values) const {
    const QMap<QString, QString>& variables = isSystem ? systemVariables : localVariables;
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
        names.append(it.key());
        values.append(it.value());
    }
}

void CVariableStore::Clear() {
    localVariables.clear();
    systemVariables.clear();
    appliedSections.clear();
}

} // namespace morvek::config
