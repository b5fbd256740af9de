#pragma once
// The sign as its 6600 bytes in a file, walking the field table (sign_fields.h), with lines'
// full texts in the room earlier versions ignore (text_extension.h).

#include "model/sign.h"
#include "model/sign_record.h"

namespace placardo {

// Every field as it is, but a text field's bytes after its terminator, which are written as
// zeros where they hold no full text; reading keeps whatever a file holds there in the fields
// and takes the full texts that still belong to their lines.
SignBytes SerializeSign(const Sign& sign);
Sign DeserializeSign(const uint8_t* bytes);
// The same into a sign in place: a job reading thousands of records copies none of them.
void DeserializeSign(const uint8_t* bytes, Sign& sign);

}  // namespace placardo
