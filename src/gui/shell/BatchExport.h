// The documents of many constructions planned together, from the command
// line: --export FILE with --build-list NAME, or --construction NAME[:COUNT]
// given more than once (or with a count). Written without a window.
#pragma once

#include "gui/shell/CommandLine.h"

#include "core/batch/Batch.h"

#include <string>
#include <vector>

// The command line asks for a batch rather than one construction's
// documents (one --construction that names a saved construction as it is
// is not a batch, whatever its name holds).
bool IsBatchExport(const CommandLine& cl);

// The constructions of the batch, each read as Open reads it. False, with a
// message for stderr in `error`, when a list or construction is not saved
// or a count is no whole number from 1 to the largest a list allows.
bool GatherBatch(const CommandLine& cl, std::vector<kvistborg::batch::BatchItem>& items, std::string& error,
                 std::vector<std::string>& warnings);

// Plans and writes the batch; the exit status (0 written, 1 not written,
// 2 unknown names or bad counts).
int RunBatchExport(const CommandLine& cl);
