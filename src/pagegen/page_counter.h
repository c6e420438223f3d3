#pragma once

namespace morvek::pagegen {

// Numbers the generated page files of a document: Datei0.htm, Datei1.htm, ... The numbering
// goes on across start files, so that a name in the temporary folder is never used twice and
// the history's earlier pages keep their files.
class PageCounter final {
public:
    // The number for the next generated file.
    int Take() { return next++; }
    int Current() const { return next; }

private:
    int next = 0;
};

} // namespace morvek::pagegen
