// The program's options applied to a session, for every face that reads them: the export
// from its command line, the web page from its address. The same checks in the same order
// and the same German words, so a link takes what `phasenlauf --export` takes.
#pragma once
#include <string>

#include "sitzung/befehlszeile.h"
#include "sitzung/sitzung.h"

// The task, the parameters, the components, the connection, the switches, the view and
// the cursor, on a session that holds its lesson (the face opened it). The values are
// checked against the chosen task's ranges before any is set: "" where all is taken,
// else what is wrong first (the task may be chosen by then: a face starts afresh). What a
// face draws by itself (the size, the moment of the turning view, a range of the
// frequency axis, the cursor's place on an axis of that size) stays the face's.
std::string optionenAnwenden(const Befehlszeile& b, Sitzung& s);

// The session's state as the options that give it again, read by leseBefehlszeile (through
// alsArgumente) and applied here to the same lesson: the lesson by name and the task, the
// parameters, components, connection, view, switches, the frequency axis' where the
// picture shows it, and the cursor, to a tenth of a ms or Hz (finer only where a column of
// the picture is less). A teacher's own lesson goes along with them by its lines.
std::vector<Angabe> optionenSchreiben(const Sitzung& s);
