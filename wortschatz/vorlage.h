#pragma once
// The layout of a term's explanation that the program brings along: five centred paragraphs
// whose runs are the placeholders the explanation fills, each in the format its value takes.

#include "platform/richtext/document.h"

namespace Vorlage {

// The built-in template: code page 1252, German as the default language, the fonts Times New
// Roman, Courier New and Arial, blue besides the default colour.
richtext::Document eingebaut();

}  // namespace Vorlage
