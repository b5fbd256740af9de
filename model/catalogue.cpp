#include "model/catalogue.h"

#include <cstddef>
#include <iterator>

#include "artwork/artwork.h"

namespace placardo {

const int16_t NumSymbol[kNumCategories] = {18, 0, 0, 0, 0, 4, 0, 0};

const char* const symbolType[kNumCategories] = {
    "General",           "Medical",    "Fire Emergency", "Transportation",
    "School/University", "EC Symbols", "LOGO",           "Miscellaneous",
};

const char* const GeneralSymbols[] = {
    "Arrow Down    RS-101",
    "Arrow Left    RS-102",
    "Arrow Right    RS-103",
    "Arrow Up    RS-104",
    "Circle",
    "Diamond",
    "Do Not Enter    RS-110",
    "Entrance/Exit    RS-111",
    "Fire Exit    RS-120",
    "Handicapped    RS-130",
    "Men    RS-140",
    "No Smoking    RS-150",
    "Restroom    RS-142",
    "Smoking    RS-151",
    "Square",
    "Stair    RS-160",
    "Triangle",
    "Women    RS-141",
};
const float GeneralWidth[] = {1.0f,   1.0f,  1.0f, 1.0f,  1.0f, 1.0f, 1.0f, 1.0f, 1.038f,
                              0.935f, 0.39f, 1.0f, 1.08f, 1.0f, 1.0f, 1.0f, 1.0f, 0.46f};

// Listed in the dialog's category list but offering no symbols (their counts are 0).
const char* const MedicalSymbols[] = {
    "Admissions",
    "Ambulance",
    "Anesthesiology",
    "Billing",
    "Blood Bank",
    "Cardiology",
    "Cashier",
    "Chapel",
    "Dental",
    "Dermatology",
    "Diabetes Education",
    "Discharge",
    "Ear Nose Throat",
    "Emergency",
    "Family Practice",
    "Gift Shop",
    "Gynecology",
    "Health Education",
    "Hearing",
    "Immunizations",
    "Infectious Diseases",
    "Information",
    "Intensive Care",
    "Internal Medicine",
    "Laboratory",
    "Mammography",
    "Medical Records",
    "Neurology",
    "Nursery",
    "Nutrition",
    "Obstetrics",
    "Oncology",
    "Ophthalmology",
    "Orthopedics",
    "Outpatient",
    "Pediatrics",
    "Pharmacy",
    "Physical Therapy",
    "Psychiatry",
    "Radiology",
    "Registration",
    "Respiratory Therapy",
    "Social Services",
    "Surgery",
    "Ultrasound",
    "Urology",
    "Waiting Room",
    "X-Ray",
};
const float MedicalWidth[] = {
    1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
    1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
    1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
const char* const FireEmergencySymbols[] = {
    "Emergency Alarm", "Emergency Exit",    "Emergency Phone", "Evacuation Route",
    "Fire Alarm",      "Fire Extinguisher", "Fire Hose",       "First Aid",
    "Safe Area",       "Sprinkler Valve",   "Tow Away Zone",
};
const float FireWidth[] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
const char* const TransportationSymbols[] = {""};
const float TransportationWidth[] = {0.0f};
const char* const SchoolSymbols[] = {""};
const float SchoolWidth[] = {0.0f};
const char* const UKSymbols[] = {"Alarm", "Board Room", "Escape Left", "Escape Right"};
const float UKWidth[] = {1.0f, 1.0f, 2.259f, 2.259f};
const char* const LOGOSymbols[] = {"Logo"};
const float LOGOWidth[] = {1.0f};
const char* const MiscellaneousSymbols[] = {""};
const float MiscellaneousWidth[] = {0.0f};

namespace {

// Built for the counts of NumSymbol: giving an empty category symbols would shift every
// category after it.
const char* const kSymbolPrograms[kNumSymbolPrograms] = {
    artwork::arrow_down,  artwork::arrow_left,   artwork::arrow_right,  artwork::arrow_up,
    artwork::circle,      artwork::diamond,      artwork::do_not_enter, artwork::entry_exit,
    artwork::fire_exit,   artwork::handicapped,  artwork::men,          artwork::no_smoking,
    artwork::restroom,    artwork::smoking,      artwork::square,       artwork::stairs,
    artwork::triangle,    artwork::women,        artwork::uk_alarm,     artwork::board_room,
    artwork::escape_left, artwork::escape_right,
};

const char* const* const kDisplayLists[kNumCategories] = {
    GeneralSymbols, MedicalSymbols, FireEmergencySymbols, TransportationSymbols,
    SchoolSymbols,  UKSymbols,      LOGOSymbols,          MiscellaneousSymbols,
};
const float* const kWidthLists[kNumCategories] = {
    GeneralWidth, MedicalWidth, FireWidth, TransportationWidth,
    SchoolWidth,  UKWidth,      LOGOWidth, MiscellaneousWidth,
};

const std::size_t kWidthCounts[kNumCategories] = {
    std::size(GeneralWidth),        std::size(MedicalWidth),       std::size(FireWidth),
    std::size(TransportationWidth), std::size(SchoolWidth),        std::size(UKWidth),
    std::size(LOGOWidth),           std::size(MiscellaneousWidth),
};

int CategoryOrGeneral(int16_t category) {
    return category >= 1 && category < kNumCategories ? category : 0;
}

}  // namespace

int16_t DefaultSymbolCategory() {
    for (int16_t c = 0; c < kNumCategories; ++c)
        if (NumSymbol[c] != 0) return c;
    return kNumCategories;
}

void GetSymbol(CatalogueState& state, int16_t index, int16_t category) {
    int k = index;
    for (int c = 0; c < category && c < kNumCategories; ++c) k += NumSymbol[c];
    if (k >= 0 && k < kNumSymbolPrograms) state.CurSymbol = kSymbolPrograms[k];
}

const char* const* GetSymbolType(int16_t category) {
    return kDisplayLists[CategoryOrGeneral(category)];
}

const float* GetSymbolWidth(int16_t category) { return kWidthLists[CategoryOrGeneral(category)]; }

float SymbolWidthFactor(int16_t category, int16_t index) {
    const int c = CategoryOrGeneral(category);
    if (index < 0 || static_cast<std::size_t>(index) >= kWidthCounts[c]) return 1.0f;
    return kWidthLists[c][index];
}

}  // namespace placardo
