#pragma once
// A sheet of labels from gLabels' template files (Debian's glabels-data installs them under
// /usr/share/glabels-3.0/templates/), read where the user has them: a rectangular label, with
// rounded corners or not, and its layouts, as a part's definition.

#include <optional>
#include <string>

#include "model/custom_part.h"

namespace placardo {

inline constexpr const char* kGlabelsFolder = "/usr/share/glabels-3.0/templates";

// The definition of template `name` ("BRAND PART", as "Avery 5160", letter case aside) of the
// file, named after it; nullopt with the reason when the file cannot be read, holds no such
// template, or its label is of another shape (round, an ellipse, a CD) or on a paper size given
// only by a name this program does not know. A relative path is looked for in the working
// directory, then in kGlabelsFolder.
std::optional<PartFields> ReadGlabelsTemplate(const std::string& path, const std::string& name,
                                              std::string& error);

}  // namespace placardo
