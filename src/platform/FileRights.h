#pragma once
// The rights of every file the program writes, as its database backups have
// them: read-write for the owner, read for the group, nothing for others,
// whatever the umask says.

#include <QFileDevice>

inline constexpr QFileDevice::Permissions kProgramFileRights = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                               QFileDevice::ReadGroup;

// Opens the file for writing with those rights; false as open() is.
inline bool openWithProgramRights(QFileDevice &file, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    return file.open(mode) && file.setPermissions(kProgramFileRights);
}
