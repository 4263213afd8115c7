#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace files {

// Whether two section (or key) names name the same thing in a profile file: blanks around them do
// not count, nor does letter case. Every lookup of a name that is about to be written uses this, so
// that a list and its file never disagree about which entry a name means.
bool sameProfileName(QStringView a, QStringView b);
// The first of the names that is the same as name in that sense; -1 when there is none.
qsizetype indexOfProfileName(const QStringList& names, QStringView name);

// One key to write: its section, its name and its value.
struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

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
    // Writes every entry in order, each as the single write above would, in one rewrite of the
    // file: either all of them land or the file keeps its old contents.
    bool write(const QList<ProfileEntry>& entries) const;
    // The same for keys of one section.
    bool writeSection(const QString& section, const QList<QPair<QString, QString>>& keys) const;

  private:
    QString path_;
};

}  // namespace files
