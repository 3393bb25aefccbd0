#pragma once
// The writer: one fixed form for a document, the same bytes for equal documents under any
// regional settings. "{\rtf1\ansi\ansicpg1252\deff0", the header words, the font table
// "{\fonttbl{\f0\fswiss\fcharset0 Arial;}}", the colour table when there is one
// ("{\colortbl ;\red0\green0\blue255;}"), the other header pieces and CR LF; then per
// paragraph \pard and its words, each run as \plain\f<n>\fs<half points>, its switches and
// \cf<n>, the text (\'hh where CP1252 holds a character and the font's character set is 0
// or 1, else \uN?), and \par and CR LF; at the end "}" and CR LF. A \par before the closing
// brace ends the last paragraph, so text appended later follows the last character.

#include "platform/richtext/document.h"

#include <QByteArray>

namespace richtext {

QByteArray write(const Document& document);

}  // namespace richtext
