#pragma once

#include <QObject>

#include <functional>
#include <vector>

// The changes to the user's data that Ctrl+Z takes back and Ctrl+Shift+Z makes again, one step
// each as the user made it. A step's functions return false when it no longer applies (its
// statement was taken off the tabs, say): such a step is passed over and forgotten.
class UndoSteps : public QObject {
    Q_OBJECT
public:
    struct Step {
        std::function<bool()> undo;
        std::function<bool()> redo;
    };

    using QObject::QObject;

    // A change the user just made; what was undone before can no longer be made again.
    void record(Step step);
    // Whether a step is being taken back or made again: its changes are not new steps.
    bool replaying() const { return m_replaying; }
    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    void undo();
    void redo();

signals:
    void changed();

private:
    // Moves the newest step that still applies from one list to the other.
    void replay(std::vector<Step>& from, std::vector<Step>& to,
                std::function<bool()> Step::*direction);

    std::vector<Step> m_done;
    std::vector<Step> m_undone;
    bool m_replaying = false;
};
