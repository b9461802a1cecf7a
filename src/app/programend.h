#pragma once

class CUserAdmin;

// The end of the program, after its event loop: the logout entry is written, and what
// the audit trail could not take is kept in the spool; entries that can be neither
// are said in a box before they go. False in that case.
bool EndProgram(CUserAdmin* userAdmin);
