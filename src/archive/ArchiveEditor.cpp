/*
 * Keeps the archive record a window shows and carries out the window's navigation, saving and
 * deletion on it, returning an outcome plus the Italian notice to show. The state is three members
 * kept together: `m_marker`, the shown record's number as text, which is empty for a new record;
 * `m_shown`, the record as it was read or written; and `m_shownAs`, its trimmed texts as the
 * window got them. Each action opens the archive anew, so another program may change it between
 * actions. Saving and deletion therefore check the stored record against `m_shown` before writing.
 * Navigation, saving, `showListed` and `clear` are the only places that set all three members, and
 * they always set them together.
 */
#include "archive/ArchiveEditor.h"

#include "archive/RecordMarker.h"
#include "platform/ArchiveLocation.h"
#include "platform/BlankTrim.h"
#include "platform/ProgramTitle.h"

#include <cstring>

namespace {

using F = RubricaRecord;

// Reserved fields are never filled from, compared with or written from the window's texts; only
// data fields are.
bool isDataField(F::Field field)
{
    return !F::isReserved(field);
}

} // namespace

ArchiveEditor::ArchiveEditor(const ArchiveLocation& location, FileOperations& files)
    : m_location(location)
    , m_files(files)
{
}

// Reserved entries of `texts` are ignored, so a record whose data fields are all blank counts as
// blank whatever the reserved entries hold.
bool ArchiveEditor::allBlank(const PersonTexts& texts)
{
    for (int i = 0; i < F::FieldCount; ++i) {
        if (isDataField(F::Field(i)) && !isBlank(texts[i])) {
            return false;
        }
    }
    return true;
}

// Reserved entries and, with no record shown, every entry stay default-constructed. `save`
// compares what was typed with these texts, so a field counts as changed only when its text
// differs from the trimmed one shown.
PersonTexts ArchiveEditor::shownTexts() const
{
    PersonTexts texts;
    if (m_shown) {
        for (int i = 0; i < F::FieldCount; ++i) {
            const auto field = F::Field(i);
            if (isDataField(field)) {
                texts[i] = m_shown->trimmed(field);
            }
        }
    }
    return texts;
}

// Returns to a new record: with the marker empty, `save` appends and `deletionRefused` refuses.
void ArchiveEditor::clear()
{
    m_marker.clear();
    m_shown.reset();
    m_shownAs = {};
}

// --- Navigation -------------------------------------------------------------------------------

ArchiveEditor::Navigated ArchiveEditor::navigate(double target, bool bounded, bool last)
{
    // When the archive is busy, the state is left as it was and the result is InUse. `last`
    // replaces the target with the record count. `bounded` clamps the target into 1..count: from
    // record 1, Previous asks for 0 and shows record 1 again; from record 5 of 5, Next asks for 6
    // and shows record 5. A missing archive or a failed read clears the state and gives NewRecord.
    RubricaRecord record;
    bool busy = false;
    std::unique_ptr<ArchiveSession> session = archive().open(&busy);
    if (busy) {
        return Navigated::InUse;
    }
    if (session) {
        if (last) {
            target = session->count();
        }
        // The lower bound first: an empty archive gives 0, which no record has.
        if (bounded) {
            target = std::max(target, 1.0);
            target = std::min(target, session->count());
        }
        if (session->read(target, record)) {
            m_marker = recordMarker::text(target);
            m_shown = record;
            m_shownAs = shownTexts();
            return Navigated::Record;
        }
    }
    clear();
    return Navigated::NewRecord;
}

ArchiveEditor::Navigated ArchiveEditor::showFirst()
{
    // Unbounded: on an empty archive the read of record 1 fails and the window gets a new record.
    return navigate(1, false, false);
}

ArchiveEditor::Navigated ArchiveEditor::showPrevious()
{
    return navigate(recordMarker::value(m_marker) - 1, true, false);
}

ArchiveEditor::Navigated ArchiveEditor::showNext()
{
    return navigate(recordMarker::value(m_marker) + 1, true, false);
}

ArchiveEditor::Navigated ArchiveEditor::showLast()
{
    // The target 0 is replaced by the count; with no records that read fails and gives NewRecord.
    return navigate(0, false, true);
}

// Takes a record already read elsewhere, with its number, without opening the archive.
void ArchiveEditor::showListed(const RubricaRecord& record, qint64 number)
{
    m_marker = recordMarker::text(double(number));
    m_shown = record;
    m_shownAs = shownTexts();
}

// --- Saving -----------------------------------------------------------------------------------

QString ArchiveEditor::whereabouts() const
{
    // The closing part of the permission-failure notices, naming the archive folder.
    return QStringLiteral("il file di archivio (Rubrica.edb) sia presente nella cartella ") + m_location.path()
        + QStringLiteral(" e che non abbia attributi di protezione.");
}

QString ArchiveEditor::noSpaceText(const QString& notDone, const QString& again) const
{
    return QStringLiteral("Spazio su disco esaurito.\r\n\r\n") + notDone
        + QStringLiteral(": liberare spazio sul disco che contiene la cartella ") + m_location.path()
        + QStringLiteral(" e ") + again + u'.';
}

ArchiveNotice ArchiveEditor::saveFailure(bool noSpace) const
{
    return { noSpace
            ? noSpaceText(QStringLiteral("I dati non sono stati salvati"), QStringLiteral("salvare di nuovo"))
            : QStringLiteral("Il Sistema non permette di salvare i dati.\r\n\r\nAccertarsi che ") + whereabouts(),
        MessageCode::Ok, programTitle(QStringLiteral("Messaggio di Errore")), true };
}

ArchiveNotice ArchiveEditor::deletionFailure(bool noSpace) const
{
    return { noSpace
            ? noSpaceText(
                QStringLiteral("Il Record non è stato cancellato"), QStringLiteral("ripetere la cancellazione"))
            : QStringLiteral("Il sistema non permette di cancellare i dati.\r\n\r\nVerificare che ") + whereabouts(),
        MessageCode::OkInformation, programTitle(QStringLiteral("Impossibile cancellare il Record")), true };
}

// Only the fields whose typed text differs from the text shown are encoded, into an otherwise
// empty record. Then just their byte ranges are copied over the stored bytes, so untouched fields
// keep their exact stored bytes even where trimming would alter them. When the encoding reports
// itself incomplete, the result is none and nothing is written.
std::optional<QByteArray> ArchiveEditor::edited(const QByteArray& stored, const PersonTexts& typed) const
{
    QByteArray bytes = stored;
    RubricaRecord changes;
    for (int i = 0; i < F::FieldCount; ++i) {
        const auto field = F::Field(i);
        if (isDataField(field) && typed[i] != m_shownAs[i]) {
            changes.setField(field, typed[i]);
        }
    }
    bool complete = false;
    const QByteArray encoded = changes.toBytes(&complete);
    if (!complete) {
        return std::nullopt;
    }
    for (int i = 0; i < F::FieldCount; ++i) {
        const auto field = F::Field(i);
        if (isDataField(field) && typed[i] != m_shownAs[i]) {
            std::memcpy(bytes.data() + F::offset(field), encoded.constData() + F::offset(field), F::width(field));
        }
    }
    return bytes;
}

ArchiveEditor::SaveResult ArchiveEditor::save(const PersonTexts& typed)
{
    // Checked before opening, so an all-blank form never opens the archive, and so never creates a
    // missing one.
    if (allBlank(typed)) {
        return { Saved::NothingToSave,
            { QStringLiteral("I campi di testo non contengono alcun dato."), MessageCode::OkInformation,
                programTitle(QStringLiteral("Salvataggio non applicabile")) } };
    }
    bool busy = false;
    std::unique_ptr<ArchiveSession> session = archive().open(&busy);
    if (busy) {
        return { Saved::InUse, ArchiveNotice::archiveInUse() };
    }
    if (!session) {
        return { Saved::Failed, saveFailure() };
    }

    // A shown record is rewritten in place; without one, the texts are appended below.
    if (!m_marker.isEmpty()) {
        if (session->created()) {
            // The archive was deleted: what was typed stays in the window, which can now save it
            // as a new record.
            clear();
            return { Saved::Gone, ArchiveNotice::error(QStringLiteral("Impossibile salvare le modifiche.")) };
        }
        // Another program deleted or changed records since this one was shown: the number now
        // names somebody else, who must not be written over, or nobody, because the records moved
        // down (a deletion replaces the archive by a shorter one). The person shown may well be
        // in the archive under another number, and saving the texts as a new record would store
        // them twice; only an archive that no longer exists surely holds nobody.
        const double number = recordMarker::value(m_marker);
        // The number must lie within the record count and its whole part within the whole records,
        // or nothing is read. A failed read of a record that is there is a write failure, not a
        // change.
        const qint64 whole = wholeRecordNumber(number);
        const bool inArchive
            = number >= 1 && number <= session->count() && whole >= 1 && whole <= session->wholeRecords();
        const std::optional<QByteArray> stored = inArchive ? session->readBytes(number) : std::nullopt;
        if (inArchive && !stored) {
            return { Saved::Failed, saveFailure() };
        }
        // The stored bytes must decode to exactly the record that was shown, or the edit is
        // refused rather than applied to whatever the number holds now.
        if (!stored || !m_shown || !(RubricaRecord::fromBytes(stored->constData()) == *m_shown)) {
            return { Saved::Changed,
                ArchiveNotice::error(
                    QStringLiteral("L'archivio è stato modificato da un'altra finestra: le modifiche non sono state "
                                   "salvate.\r\n\r\nCercare di nuovo il Record e ripetere le modifiche.")) };
        }
        // The record keeps its own reserved fields and every field the user did not change, byte
        // for byte.
        const std::optional<QByteArray> bytes = edited(*stored, typed);
        bool noSpace = false;
        if (!bytes || !session->rewrite(number, *bytes, &noSpace)) {
            return { noSpace ? Saved::NoSpace : Saved::Failed, saveFailure(noSpace) };
        }
        // The shown record becomes the bytes just written, so the next save compares against what
        // is stored.
        m_shown = RubricaRecord::fromBytes(bytes->constData());
        m_shownAs = typed;
        return { Saved::Rewritten,
            { QStringLiteral("Le modifiche apportate al Record N. ") + m_marker
                    + QStringLiteral(" sono state inserite in archivio."),
                MessageCode::OkInformation, programTitle(QStringLiteral("Salvataggio terminato")) } };
    }

    // Only data fields come from the texts; the new record's reserved fields keep their defaults.
    RubricaRecord record;
    for (int i = 0; i < F::FieldCount; ++i) {
        if (isDataField(F::Field(i))) {
            record.setField(F::Field(i), typed[i]);
        }
    }
    bool noSpace = false;
    const std::optional<qint64> number = session->append(record, &noSpace);
    if (!number) {
        return { noSpace ? Saved::NoSpace : Saved::Failed, saveFailure(noSpace) };
    }
    // The marker takes the number `append` gave, so a following save rewrites this record instead
    // of appending it again.
    m_marker = recordMarker::text(double(*number));
    m_shown = record;
    m_shownAs = typed;
    return { Saved::Appended,
        { QStringLiteral("Il Record N. ") + m_marker + QStringLiteral(" è stato inserito in archivio."),
            MessageCode::OkInformation, programTitle(QStringLiteral("Salvataggio terminato")) } };
}

// --- Deletion and the archive as a whole -------------------------------------------------------

std::optional<ArchiveNotice> ArchiveEditor::deletionRefused() const
{
    // Gives no notice when a record is shown; deletion then may go ahead.
    if (!m_marker.isEmpty()) {
        return std::nullopt;
    }
    return ArchiveNotice { QStringLiteral(
                               "La cancellazione può essere effettuata soltanto su un Record già presente in "
                               "archivio.\r\n\r\nSe si vuole semplicemente vuotare tutti i campi di testo, "
                               "fare clic su Nuovo."),
        MessageCode::OkInformation, programTitle(QStringLiteral("Nessun Record corrente")) };
}

ArchiveNotice ArchiveEditor::deletionQuestion() const
{
    return { QStringLiteral("Si vuole proprio cancellare il Record N. ") + m_marker + u'?', MessageCode::YesNoQuestion,
        programTitle(QStringLiteral("Elimina Record")) };
}

ArchiveEditor::DeleteResult ArchiveEditor::deleteNamed(const Named& asked)
{
    // When the record the window names no longer matches `asked`, nothing is deleted and the
    // changed-record notice is given.
    if (named() != asked) {
        return { false, recordChanged() };
    }
    return deleteCurrent();
}

ArchiveNotice ArchiveEditor::recordChanged()
{
    return { QStringLiteral("L'archivio è stato modificato da un'altra finestra: il Record non è stato "
                            "cancellato.\r\n\r\nCercare di nuovo il Record da cancellare."),
        MessageCode::OkInformation, programTitle(QStringLiteral("Impossibile cancellare il Record")), true };
}

ArchiveEditor::DeleteResult ArchiveEditor::deleteCurrent()
{
    // Passes the record as shown, or null when none was read, together with its number.
    const ArchiveFile::DeleteResult result
        = archive().deleteRecord(recordMarker::value(m_marker), m_shown ? &*m_shown : nullptr);
    if (result == ArchiveFile::DeleteResult::InUse) {
        return { false, ArchiveNotice::archiveInUse() };
    }
    if (result == ArchiveFile::DeleteResult::Changed) {
        return { false, recordChanged() };
    }
    // Every outcome other than Deleted is a failure; only NoSpace changes the wording to the
    // disk-space notice.
    if (result != ArchiveFile::DeleteResult::Deleted) {
        return { false, deletionFailure(result == ArchiveFile::DeleteResult::NoSpace) };
    }
    // Another program may take the archive between the deletion and the reading of the record
    // before: the record shown is deleted all the same, so the window shows none.
    if (showPrevious() == Navigated::InUse) {
        clear();
    }
    return { true,
        { QStringLiteral("La cancellazione è terminata con successo."), MessageCode::OkInformation,
            programTitle(QStringLiteral("Record eliminato")) } };
}

ArchiveNotice ArchiveEditor::archiveRemovalQuestion() const
{
    return { QStringLiteral("ATTENZIONE!\r\n\r\nLa cancellazione dell'archivio comporterà la perdita di tutti i dati. "
                            "\r\n\r\nSi vuole proprio eliminare l'archivio corrente per crearne uno nuovo?"),
        MessageCode::YesNoQuestion, programTitle(QStringLiteral("Eliminazione Archivio")) };
}

ArchiveEditor::DeleteResult ArchiveEditor::removeArchive()
{
    bool busy = false;
    // A busy archive takes precedence over the removal's result.
    const bool removed = archive().removeArchive(&busy);
    if (busy) {
        return { false, ArchiveNotice::archiveInUse() };
    }
    if (!removed) {
        return { false,
            { QStringLiteral("Il Sistema non permette di eliminare l'archivio.\r\n\r\nIl file potrebbe non esistere o "
                             "essere protetto."),
                MessageCode::OkExclamation, programTitle(QStringLiteral("Cancellazione impedita")), true } };
    }
    // With the state cleared, the next save appends, which creates the new archive.
    clear();
    return { true,
        { QStringLiteral("Il nuovo archivio verrà creato automaticamente salvando il primo Record."),
            MessageCode::OkInformation, programTitle(QStringLiteral("Cancellazione terminata")) } };
}

ArchiveNotice ArchiveEditor::archiveSize() const
{
    const ArchiveFile file = archive();
    bool busy = false;
    // Asked first because it creates no archive that is missing; the bytes and the records are
    // then counted in one opening, so that another program's change cannot fall between the two.
    const bool present = file.sizeInBytes(&busy).has_value();
    std::unique_ptr<ArchiveSession> session = present ? file.open(&busy) : nullptr;
    if (busy) {
        return ArchiveNotice::archiveInUse();
    }
    if (!session) {
        return { QStringLiteral("Impossibile misurare il file di archivio."), MessageCode::OkExclamation,
            programTitle(QStringLiteral("Accesso negato")) };
    }
    // Both the byte size and the record count come from the one session opened above.
    return { QStringLiteral("Il file di archivio misura ") + QString::number(session->size())
            + QStringLiteral(" byte e contiene ") + recordMarker::plainNumber(session->count())
            + QStringLiteral(" Record.\r\n\r\nIl suo percorso è ") + file.path() + u'.',
        MessageCode::OkInformation, programTitle() };
}
