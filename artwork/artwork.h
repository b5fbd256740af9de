/*
 * Gives its users read-only access to the pictogram texts as external arrays, so including it
 * compiles in no copy of a text, only a name that the linker resolves. It holds declarations alone
 * and no table, so a pictogram cannot be looked up here by a string at run time.
 */
#pragma once
// The pictogram programs, one NUL-terminated text each, reached by routine name. Each draws in
// a box about 72 artwork units high with its origin at the lower left (see tools/make_artwork.py).

namespace placardo::artwork {

// The extern matters: a const at namespace scope is otherwise private to its source file, so a
// definition that neither sees this declaration nor says extern itself would not link.
extern const char arrow_down[];
// The arrays have no bound here, so sizeof on one does not compile. The length comes from the
// closing NUL.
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
// A declaration with no matching definition still compiles; the link fails, and only once
// something uses the name.
extern const char uk_alarm[];
extern const char board_room[];
extern const char escape_left[];
extern const char escape_right[];
extern const char accessible_toilet[];
extern const char all_gender_toilet[];
extern const char arrow_down_left[];
extern const char arrow_down_right[];
extern const char arrow_up_left[];
extern const char arrow_up_right[];
extern const char electrical_hazard[];
extern const char exit_door[];
extern const char general_warning[];
extern const char stairs_down[];
extern const char stairs_up[];
extern const char wet_floor[];
extern const char defibrillator[];
extern const char eye_wash[];
extern const char first_aid[];
extern const char hospital[];
extern const char pharmacy[];
extern const char stretcher[];
extern const char assembly_point[];
extern const char emergency_telephone[];
extern const char fire_alarm[];
extern const char fire_blanket[];
extern const char fire_extinguisher[];
extern const char fire_hose[];
extern const char bicycle[];
extern const char bus[];
extern const char escalator[];
extern const char lift[];
extern const char parking[];
extern const char taxi[];
extern const char cafeteria[];
extern const char computer_room[];
extern const char information[];
extern const char laboratory[];
extern const char lecture_hall[];
extern const char library[];
extern const char baby_change[];
extern const char drinking_water[];
extern const char hearing_loop[];
extern const char lockers[];
extern const char no_mobile_phones[];
extern const char recycling[];
extern const char telephone[];
extern const char wifi[];

}  // namespace placardo::artwork
