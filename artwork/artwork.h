#pragma once
// The pictogram programs, one NUL-terminated text each, reached by routine name. Each draws in
// a box about 72 artwork units high with its origin at the lower left (see tools/make_artwork.py).

namespace placardo::artwork {

extern const char arrow_down[];
extern const char arrow_left[];
extern const char arrow_right[];
extern const char arrow_up[];
extern const char circle[];
extern const char diamond[];
extern const char do_not_enter[];
extern const char entry_exit[];
extern const char fire_exit[];
extern const char handicapped[];
extern const char men[];
extern const char no_smoking[];
extern const char restroom[];
extern const char smoking[];
extern const char square[];
extern const char stairs[];
extern const char triangle[];
extern const char women[];
extern const char uk_alarm[];
extern const char board_room[];
extern const char escape_left[];
extern const char escape_right[];

}  // namespace placardo::artwork
