#pragma once
// The user's home directory: $HOME, else the one the user database gives, as a desktop session
// started without HOME would have it. Qt alone takes the file-system root then, which would put
// documents into "/Documents" and launcher entries under "/.local".

#include <QByteArray>
#include <QString>

namespace placardo {

// The bytes of the path; empty when the home is the file-system root or there is none.
QByteArray HomeDirectoryBytes();
QString HomeDirectory();

// The desktop's documents folder; "Documents" in the home directory when HOME is unset; empty
// when there is no home.
QString DocumentsDirectory();

}  // namespace placardo
