#pragma once
// The names that file systems of Windows lineage (FAT, exFAT, NTFS, SMB shares) cannot hold, and
// the nearest name they can: music copied to a car's USB stick, photos to a camera card.

#include <string>
#include <string_view>

namespace qv {

// Why such a file system cannot hold the name (engine text); empty when it can. Refused are
// : ? * " < > | \ and control characters, a trailing dot or space, the reserved device names
// (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an extension) and more than 255 UTF-16
// units.
std::string foreignNameProblem(std::string_view name);

// The name made holdable: each refused character becomes its full-width form (control
// characters go), trailing dots and spaces are trimmed and a reserved device name gets "_" after
// it. A name that is nothing but dots and spaces stays as it is (there is no name to keep).
std::string safeForeignName(std::string_view name);

// The name as a case-insensitive file system compares it (engine text): every letter folded to
// one case, not only the ASCII ones.
std::string caseFoldedName(std::string_view name);

} // namespace qv
