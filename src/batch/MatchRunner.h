#pragma once

// What the batch window drives: the main window's own match routine, and its match
// display, which a run hides in part and shows again when it ends.
class MatchRunner
{
public:
    virtual ~MatchRunner() = default;
    // One complete match, exactly as GENERATE makes it.
    virtual void generateOne() = 0;
    // A run starts: the two names are hidden while matches fly by.
    virtual void batchStarted() = 0;
    // A run ended, by its count or by Cancel: the names, their shadows and the digits show.
    virtual void batchEnded() = 0;
};
