#pragma once
// The icons of the event types: loaded once per run into the shared image list "Icons16",
// in colour and in black and white, and handed on to the grids that show an event's type as
// an icon.

#include "platform/controls/grid/grid.h"
#include "platform/forms/image_list.h"

namespace Add_in_50 {

// Adds for every event type of the user's language, in ascending number, its colour icon
// under "<n>.ICO", then in a second pass its black-and-white icon under "<n>-SW.ICO"; each
// image's Tag is the type's sign right-aligned in 10 characters followed by its name in the
// open database (the master table's name where the database lacks the type). An icon is
// taken from the user's folder "Ereignisgrafiken", else from the host's "bmp/Ereignisse",
// else the fallback of its pass; a file that is not a readable picture counts as missing,
// and an unreadable fallback gives an empty picture, so every key exists. Needs the open
// host database and its event-type file; a second call fails on the keys already there.
void Ereignisgrafiken_laden(forms::ImageList& Icons16);

// Appends to the grid's icons "Filter", "Bild" (the picture "Bild2") and the colour icon of
// every event type in ascending number under its key "<n>.ICO". A grid finds the icon of
// type n by that key; its position is n + 3 only while the types run from 0 without gaps.
void Grid_Icons_setzen(forms::ImageList& Icons16, controls::Grid& grid);

}  // namespace Add_in_50
