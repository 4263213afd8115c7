#pragma once

#include <QString>

namespace platform {

// An INI-style text file read and written one key at a time. Section and key names match
// without regard to case; lines end with CR LF.
class ProfileFile {
  public:
    explicit ProfileFile(QString path) : path_(std::move(path)) {}

    // At most maxChars characters of the value, blanks around it removed and one pair of enclosing
    // double or single quotation marks dropped; empty text when the file, section or key is missing.
    QString read(const QString& section, const QString& key, int maxChars = 254) const;

    // Replaces the key's value in place, or adds the key at the end of its section, or adds the
    // section with the key at the end of the file. CR and LF in any argument become blanks, so one
    // write never touches another key. The file is rewritten atomically; false when that fails.
    bool write(const QString& section, const QString& key, const QString& value) const;

  private:
    QString path_;
};

}  // namespace platform
