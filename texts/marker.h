// Marks a text of the interface for the catalogue's extraction (xgettext
// --keyword=N_) where it is written, without translating it: the text stays
// the Spanish key, translated later where it is shown (texts::Tr).
#pragma once

#define N_(text) text
