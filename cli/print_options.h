#pragma once
// The options of the commands that print or preview signs, as the command table lists them and
// the print source reads them.

#include "cli/args.h"

namespace placardo::cli {

// The options of a job of signs, as print and preview take them.
inline constexpr Option kSignOptions[] = {
    {"position", "N|next",
     "the insert position of a template's sign, from 1 (default 1); next: the sheet's next free "
     "position, as the last job left it in Placardo.ini, which this one then keeps"},
    {"start", "N|next",
     "the insert position of a batch's first sign on its first sheet, from 1 (default 1), or "
     "next, as for --position; the later sheets start at 1"},
    {"signs", "LIST", "only these signs of a batch, from 1, in batch order: 3, 1-4,9 or 7-"},
    {"copies", "N", "each sign N times in a row, 1 to 1000 (default 1)"},
    {"collate", nullptr, "the copies as N passes through the whole batch, in order"},
    {"crop", nullptr, "crop marks at every insert's corners"},
    {"mirror", nullptr,
     "each insert mirrored within its position, for clear inserts printed on their back"},
};
// The sheet's paper and the printer's margins, for every page.
inline constexpr Option kPaperOptions[] = {
    {"paper", "orin|seiko",
     "Orin Inserts (default) or Seiko Legal, which is legal paper with the "
     "first four positions 1.5 inches lower"},
    {"margins", "X,Y",
     "the printer's margins in inches, each less than 4 either way (default: those of "
     "Placardo.ini)"},
};

}  // namespace placardo::cli
