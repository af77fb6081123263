/*
 * Keeps done and undone stacks of steps. Recording pushes onto done and clears undone. Undo and
 * redo move the newest step that still applies from one stack to the other. Steps that no longer
 * apply are dropped along the way.
 */
#include "core/sheets/UndoSteps.h"

#include <utility>

void UndoSteps::record(Step step) {
    if (m_replaying)
        return;
    m_done.push_back(std::move(step));
    m_undone.clear();
    emit changed();
}

void UndoSteps::undo() {
    replay(m_done, m_undone, &Step::undo);
}

void UndoSteps::redo() {
    replay(m_undone, m_done, &Step::redo);
}

void UndoSteps::replay(std::vector<Step>& from, std::vector<Step>& to,
                       std::function<bool()> Step::*direction) {
    if (from.empty())
        return;
    m_replaying = true;
    while (!from.empty()) {
        Step step = std::move(from.back());
        from.pop_back();
        // A step that returns false has already been popped and is not pushed anywhere, so it is
        // forgotten.
        if ((step.*direction)()) {
            to.push_back(std::move(step));
            break;
        }
    }
    m_replaying = false;
    emit changed();
}
