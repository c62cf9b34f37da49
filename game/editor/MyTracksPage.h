#pragma once

#include <string>
#include <vector>

#include "game/editor/TrackShelf.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
class Text;
}  // namespace platform

/// The MY TRACKS page: the player's saved tracks, a page of rows at a time, each with its best
/// time, RACE (with the current vehicle; only a track the autopilot has finished), EDIT, and
/// DELETE behind a question; NEW opens an empty editor, IMPORT reads the shared files waiting in
/// the data folder's "import" folder through the same reader and sends each to the editor's
/// TEST, EXPORT writes a track as one file into "export". A file that cannot be opened is listed
/// with its one line.
class MyTracksPage : public platform::Behaviour {
    CURVED_COMPONENT(MyTracksPage, platform::Behaviour)
    static void Bind(platform::TypeBinder<MyTracksPage>& b);

    std::vector<platform::Ref<platform::GameObject>> rows;
    std::vector<platform::Ref<platform::Text>> rowNames;
    std::vector<platform::Ref<platform::Text>> rowTimes;
    platform::Ref<platform::Text> status;
    platform::Ref<platform::Text> pageLabel;
    platform::Ref<platform::GameObject> deletePage;
    platform::Ref<platform::Text> deleteQuestion;

    void Start() override;

    void Race(int row);
    void Edit(int row);
    void Export(int row);
    void AskDelete(int row);
    void ConfirmDelete();
    void CancelDelete();
    void NextPage();
    void PreviousPage();
    void NewTrack();
    void Import();

    const std::vector<TrackShelf::Entry>& entries() const { return entries_; }
    /// Re-reads the shelf and shows the current page.
    void Refresh();

private:
    const TrackShelf::Entry* EntryAt(int row) const;
    void Say(const std::string& line);

    std::vector<TrackShelf::Entry> entries_;
    int page_ = 0;
    int deleting_ = -1;
};
