/*
 * Builds the shared session on the first call to Current.
 */
#include "game/editor/EditorSession.h"

EditorSession& EditorSession::Current() {
    static EditorSession session;
    return session;
}
