#pragma once

namespace db {

struct Rows;

// A command that a backend has started and whose rows are read a part at a
// time into the rows it was started with (their columns are already set).
// Destroying it before its end stops the command where it stands.
class Reading {
public:
    virtual ~Reading() = default;
    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    // Reads `limit` more rows, or what is left (a cursor may take a few more
    // at once; a read of fewer than all may bring fewer, even none, when the
    // server has not sent them yet); true once the result is complete (the
    // rows are then finished and the command let go). Throws Error with the
    // engine's text; the command is let go then too.
    virtual bool fetch(Rows& rows, int limit) = 0;
};

} // namespace db
