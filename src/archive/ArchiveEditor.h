#pragma once

#include "archive/ArchiveFile.h"
#include "archive/ArchiveNotice.h"
#include "archive/DataSheetPage.h"
#include "archive/RubricaRecord.h"
#include "platform/FileOperations.h"

#include <QString>

#include <optional>

class ArchiveLocation;

// The record rules of the archive window, without the window: which record is current (the marker,
// which the editor alone holds and the window shows), the bounded navigation, saving as an append
// or a rewrite, deletion and the archive as a whole. The window hands in the texts of its 25 data
// controls and shows what comes back.
//
// Every operation holds the archive's lock for its whole length, so two programs on one archive
// never lose each other's records; and a record is rewritten or deleted only while it is still the
// one the window showed. An operation that finds the archive in use by another program all through
// the wait changes nothing, the marker included (InUse).
class ArchiveEditor {
public:
    enum class Navigated { Record, NewRecord, InUse };
    // NoSpace: the disk, or the user's quota on it, had no room for the record.
    enum class Saved { NothingToSave, Appended, Rewritten, Gone, Changed, InUse, NoSpace, Failed };

    struct SaveResult {
        Saved outcome = Saved::Failed;
        ArchiveNotice notice;
    };

    struct DeleteResult {
        bool deleted = false;
        ArchiveNotice notice;
    };

    explicit ArchiveEditor(const ArchiveLocation& location, FileOperations& files = FileOperations::real());

    // Every data text blank or empty: nothing to save or print.
    static bool allBlank(const PersonTexts& texts);

    // Empty in new-record mode, otherwise one blank and the number of the current record.
    const QString& marker() const { return m_marker; }
    // The trimmed texts of the current record, as its controls show them; empty texts in
    // new-record mode.
    PersonTexts shownTexts() const;
    // What the controls hold right after shownTexts() was written into them. A text still equal to
    // it when saving was not changed by the user, and the record keeps that field as stored.
    void shownAs(const PersonTexts& controls) { m_shownAs = controls; }

    // New-record mode.
    void clear();

    // The navigation: a record is shown, or new-record mode when none can be (an empty or
    // unreadable archive), or nothing changes when the archive is in use.
    Navigated showFirst();
    Navigated showPrevious();
    Navigated showNext();
    Navigated showLast();
    // A record found in the record list becomes the current record.
    void showListed(const RubricaRecord& record, qint64 number);

    // Appends in new-record mode, otherwise rewrites the current record. Changed: the record on
    // disk under the current number is no longer the one shown, or the archive no longer reaches
    // that number (another program's deletion moved the records down), and nothing was written;
    // the marker stays. Gone: the archive file itself no longer exists; the editor is then in
    // new-record mode, so the texts can be saved as a new record. After every failure the window
    // keeps what was typed.
    SaveResult save(const PersonTexts& typed);

    // What a deletion question names: the record current when it was asked, by its marker and as
    // it was shown.
    struct Named {
        QString marker;
        std::optional<RubricaRecord> record;
        bool operator==(const Named& other) const = default;
    };

    // The notice that refuses a deletion in new-record mode; nothing when a record is current.
    std::optional<ArchiveNotice> deletionRefused() const;
    ArchiveNotice deletionQuestion() const;
    Named named() const { return { m_marker, m_shown }; }
    // Deletes the current record and steps back one record (or to new-record mode) on success.
    DeleteResult deleteCurrent();
    // Deletes the current record only while it is still the one the question named (`asked`, taken
    // with named() when the question was asked); otherwise nothing is deleted and the notice says so.
    DeleteResult deleteNamed(const Named& asked);

    ArchiveNotice archiveRemovalQuestion() const;
    // Deletes Rubrica.edb; new-record mode on success.
    DeleteResult removeArchive();

    ArchiveNotice archiveSize() const;

private:
    ArchiveFile archive() const { return ArchiveFile(m_location, m_files); }
    Navigated navigate(double target, bool bounded, bool last);
    QString whereabouts() const;
    // Why the change failed, in the words of the save or of the deletion: the system refused it,
    // or the disk is full (`noSpace`).
    ArchiveNotice saveFailure(bool noSpace = false) const;
    ArchiveNotice deletionFailure(bool noSpace) const;
    // The record to delete is no longer the one shown: nothing was deleted.
    static ArchiveNotice recordChanged();
    // The lines that say the disk is full: `notDone` says what was not done, `again` how to try
    // again once there is room.
    QString noSpaceText(const QString& notDone, const QString& again) const;
    // The shown record with the fields the user changed taken from `typed`; nothing when a changed
    // text cannot be stored.
    std::optional<QByteArray> edited(const QByteArray& stored, const PersonTexts& typed) const;

    const ArchiveLocation& m_location;
    FileOperations& m_files;
    QString m_marker;
    std::optional<RubricaRecord> m_shown;
    PersonTexts m_shownAs;
};
