// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a test program built for the browser under node, as CTest's
// emulator: node --no-experimental-fetch node_runner.js PROGRAM.js [ARGS...]
// Qt links every program as a module that only defines its factory; this
// makes the instance, with the arguments, its output on node's and the
// exit status of its main() as node's own.
'use strict';

const path = require('path');

const [program, ...args] = process.argv.slice(2);
if (!program) {
    console.error('usage: node_runner.js PROGRAM.js [ARGS...]');
    process.exit(2);
}
// A failure until the program reports its status: a program that ends
// without saying how (no exit, no status, no abort) has not passed.
process.exitCode = 1;
const factory = require(path.resolve(program));
let finished = false;
const done = (status) => {
    if (finished)
        return;
    finished = true;
    process.exitCode = status;
};
factory({
    arguments: args,
    print: (text) => process.stdout.write(text + '\n'),
    printErr: (text) => process.stderr.write(text + '\n'),
    onExit: done,
    quit: (status) => done(status),
    onAbort: (what) => {
        process.stderr.write('aborted: ' + what + '\n');
        done(134);
    },
}).then((instance) => {
    // main() has returned but the runtime stays, as Qt keeps it: take its
    // status from the instance when it has not been reported already.
    if (!finished && typeof instance.EXITSTATUS === 'number')
        done(instance.EXITSTATUS);
}, (error) => {
    process.stderr.write(String(error) + '\n');
    done(1);
});
