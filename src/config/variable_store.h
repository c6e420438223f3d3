#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace morvek::config {

// The variables of the opened start file. Values are stored expanded; system variables are
// also written into the process environment, so that started programs inherit them.
class CVariableStore final {
public:
    void SetVariable(const QString& name, const QString& value, bool isSystem);
    // The value of a local, then a system variable, then of the process environment (found
    // there only when not empty).
    std::optional<QString> GetVariable(const QString& name) const;
    // Replaces every %Name% reference, searching again from the start after each one. A text
    // that would grow by more than 1 MiB characters is cut there, with a log line.
    void ExpandVariables(QString& text) const;
    // The names of the references that expanding the text drops because nothing defines
    // them, in the order met.
    QStringList UndefinedNames(QString text) const;
    void EnumerateVariables(bool isSystem, QStringList& names, QStringList& values) const;
    // Empties both maps and the applied sections; the process environment keeps its entries.
    void Clear();

    QMap<QString, QString> localVariables;
    QMap<QString, QString> systemVariables;
    QStringList appliedSections;

private:
    // Expands as ExpandVariables does; returns the name whose value was cut to keep the bound.
    // Names that nothing defines are added to `undefined` when it is given.
    std::optional<QString> ExpandWithinBound(QString& text, QStringList* undefined = nullptr) const;
};

} // namespace morvek::config
