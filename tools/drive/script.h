#pragma once

#include <iosfwd>
#include <string>

class Driver;

/// Carries out commands, one a line; empty lines and those that begin with "//" are passed over. Throws `DriverError`,
/// naming the line, at the first that fails or leaves a text, picture or sound missing.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

/// The commands, for `--help`.
std::string ScriptHelp();
