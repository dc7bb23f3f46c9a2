#pragma once

#include "declarations/index/DeclarationIndex.h"

// What the record picker needs of the declaration form that opened it: a place for the chosen
// person's texts.
class ImportTarget {
public:
    // Writes every text into the input it names, or none when the form lacks one of them; false
    // then, and the picker stays open.
    virtual bool importPerson(const ImportedTexts& texts) = 0;

protected:
    ~ImportTarget() = default;
};
