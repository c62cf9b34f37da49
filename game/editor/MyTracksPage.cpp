/*
 * Lists the saved tracks a page at a time and starts racing, editing, sharing, deleting or
 * importing them. Refresh copies the shelf into entries_, and EntryAt turns a row on the current
 * page into one of those entries, so the row buttons act on the list as last read. Edit, NewTrack
 * and Import hand over to the editor by setting the shared EditorSession and then loading the
 * editor's scene. Deleting takes two calls: AskDelete remembers the entry in deleting_, and
 * ConfirmDelete or CancelDelete settles it.
 */
#include "game/editor/MyTracksPage.h"

#include "game/editor/EditorSession.h"
#include "game/editor/TrackLaunch.h"
#include "game/editor/TrackRecords.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/Text.h"

using namespace platform;

void MyTracksPage::Bind(TypeBinder<MyTracksPage>& b) {
    b.Field("rows", &MyTracksPage::rows)
        .Field("rowNames", &MyTracksPage::rowNames)
        .Field("rowTimes", &MyTracksPage::rowTimes)
        .Field("status", &MyTracksPage::status)
        .Field("pageLabel", &MyTracksPage::pageLabel)
        .Field("deletePage", &MyTracksPage::deletePage)
        .Field("deleteQuestion", &MyTracksPage::deleteQuestion)
        .Method("Race", &MyTracksPage::Race)
        .Method("Edit", &MyTracksPage::Edit)
        .Method("Export", &MyTracksPage::Export)
        .Method("AskDelete", &MyTracksPage::AskDelete)
        .Method("ConfirmDelete", &MyTracksPage::ConfirmDelete)
        .Method("CancelDelete", &MyTracksPage::CancelDelete)
        .Method("NextPage", &MyTracksPage::NextPage)
        .Method("PreviousPage", &MyTracksPage::PreviousPage)
        .Method("NewTrack", &MyTracksPage::NewTrack)
        .Method("Import", &MyTracksPage::Import);
}

void MyTracksPage::Start() {
    // Say comes before Refresh has filled entries_, so the shelf itself is asked whether it is
    // empty.
    Say(entries_.empty() && TrackShelf::List().empty() ? "No tracks yet: NEW draws one" : "");
    Refresh();
}

void MyTracksPage::Say(const std::string& line) {
    if (status) status->text = line;
}

void MyTracksPage::Refresh() {
    entries_ = TrackShelf::List();
    const int perPage = static_cast<int>(rows.size());
    // Rounds up, so 11 entries on 4 rows give (11 + 3) / 4 = 3 pages; an empty shelf still has one
    // page.
    const int pages = perPage > 0 ? std::max(1, (static_cast<int>(entries_.size()) + perPage - 1) / perPage) : 1;
    // Pulls the page back when the list has shrunk or NextPage has stepped past the end.
    page_ = std::clamp(page_, 0, pages - 1);
    for (int row = 0; row < perPage; ++row) {
        const TrackShelf::Entry* entry = EntryAt(row);
        if (rows[row]) rows[row]->SetActive(entry != nullptr);
        if (!entry) continue;
        if (row < static_cast<int>(rowNames.size()) && rowNames[row]) rowNames[row]->text = entry->name;
        if (row >= static_cast<int>(rowTimes.size()) || !rowTimes[row]) continue;
        // An entry without a draft still takes a row, so the player sees why it fails and can ask
        // to delete it.
        if (!entry->draft) {
            rowTimes[row]->text = "cannot be opened: " + entry->error;
        } else if (!TrackRecords::IsProven(entry->name, *entry->draft)) {
            rowTimes[row]->text = "not proven: EDIT and TEST it";
        } else {
            rowTimes[row]->text = "best " + TrackRecords::FormatTime(TrackRecords::BestMilliseconds(entry->name));
        }
    }
    if (pageLabel) pageLabel->text = std::to_string(page_ + 1) + " / " + std::to_string(pages);
}

const TrackShelf::Entry* MyTracksPage::EntryAt(int row) const {
    // With 4 rows, row 1 of page_ 2 is entry 9. The pointer returned holds only until Refresh
    // replaces entries_.
    const int index = page_ * static_cast<int>(rows.size()) + row;
    return row >= 0 && index >= 0 && index < static_cast<int>(entries_.size()) ? &entries_[index] : nullptr;
}

void MyTracksPage::Race(int row) {
    const TrackShelf::Entry* entry = EntryAt(row);
    if (!entry) return;
    if (!entry->draft) return Say(entry->name + " cannot be opened: " + entry->error);
    if (!TrackRecords::IsProven(entry->name, *entry->draft)) {
        return Say(entry->name + " is not proven: EDIT it and TEST it first");
    }
    if (!TrackLaunch::Race(entry->name, *entry->draft)) Say(entry->name + " was refused by the level check");
}

void MyTracksPage::Edit(int row) {
    const TrackShelf::Entry* entry = EntryAt(row);
    if (!entry) return;
    if (!entry->draft) return Say(entry->name + " cannot be opened: " + entry->error);
    EditorSession& session = EditorSession::Current();
    // Starts from an empty session, so no name, proof or import flag of the previous track clings
    // to this one.
    session = {};
    session.draft = *entry->draft;
    session.name = entry->name;
    // The proof carries the draft it belongs to, so Proven() holds in the editor until the draft
    // is changed.
    if (TrackRecords::IsProven(entry->name, *entry->draft)) session.proof = {true, true, "", {}, 0.0f, *entry->draft};
    Scenes().LoadScene("Track Editor");
}

void MyTracksPage::Export(int row) {
    const TrackShelf::Entry* entry = EntryAt(row);
    if (!entry) return;
    std::string error;
    const auto file = TrackShelf::Export(entry->name, error);
    Say(file.empty() ? "Not exported: " + error : "Shared as export/" + file.filename().string() + " in the game's data folder");
}

void MyTracksPage::AskDelete(int row) {
    const TrackShelf::Entry* entry = EntryAt(row);
    if (!entry) return;
    // An index into the whole list, not a row, so it does not depend on the page shown when the
    // answer comes.
    deleting_ = page_ * static_cast<int>(rows.size()) + row;
    if (deleteQuestion) deleteQuestion->text = "Delete " + entry->name + "?";
    if (deletePage) deletePage->SetActive(true);
}

void MyTracksPage::ConfirmDelete() {
    if (deletePage) deletePage->SetActive(false);
    if (deleting_ < 0 || deleting_ >= static_cast<int>(entries_.size())) return;
    const std::string name = entries_[deleting_].name;
    // Cleared before the removal, so a second confirm finds nothing to delete.
    deleting_ = -1;
    std::string error;
    Say(TrackShelf::Remove(name, error) ? "Deleted " + name : "Not deleted: " + error);
    Refresh();
}

void MyTracksPage::CancelDelete() {
    deleting_ = -1;
    if (deletePage) deletePage->SetActive(false);
}

void MyTracksPage::NextPage() {
    // May step past the last page; Refresh clamps it.
    ++page_;
    Refresh();
}

void MyTracksPage::PreviousPage() {
    page_ = std::max(0, page_ - 1);
    Refresh();
}

void MyTracksPage::NewTrack() {
    EditorSession::Current() = {};
    Scenes().LoadScene("Track Editor");
}

void MyTracksPage::Import() {
    std::optional<TrackShelf::Entry> taken = TrackShelf::TakeImport();
    if (!taken) return Say("Nothing to import: put a shared track in the data folder's import folder");
    if (!taken->draft) return Say("Import refused: " + taken->name + ": " + taken->error);
    // An imported track is kept only once the autopilot has finished it, like a drawn one.
    EditorSession& session = EditorSession::Current();
    session = {};
    session.draft = *taken->draft;
    session.name = TrackShelf::FreeNameLike(taken->name);
    // Makes ConfirmSave in the editor refuse the track until Proven() holds.
    session.imported = true;
    Scenes().LoadScene("Track Editor");
}
