// Under node the game reads its environment as the desktop program does: the machine's own.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  Object.assign(ENV, process.env);
});
