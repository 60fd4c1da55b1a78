// The page's side of the game's start: the level data and the save folder. The save folder lives
// in the browser's IndexedDB; it is read in before the game starts, and written back after every
// file the game puts in place (each durable write ends in a rename), so that a reload or a closed
// tab loses nothing that the desktop game would keep.
var saveFolder = '/save';
Module['arguments'] = ['--data-dir', saveFolder];
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  ENV['OLYMPUS_FORGE_DATA'] = '/assets';
  FS.mkdir(saveFolder);
  FS.mount(IDBFS, {}, saveFolder);
  addRunDependency('save folder');
  FS.syncfs(true, function (error) {
    if (error) console.warn('the saved game could not be read from the browser: ' + error);
    removeRunDependency('save folder');
  });
  // A copy that meets a file renamed or removed while it runs (a save's temporary file put in
  // place) fails; the next one, at once, finds the folder as it now is.
  var syncing = false, again = false, failures = 0;
  function persist() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      failures = error ? failures + 1 : 0;
      if (error && failures < 3) again = true;
      else if (error) console.warn('the game could not be saved in the browser: ' + error);
      if (again) {
        again = false;
        persist();
      }
    });
  }
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (to.indexOf(saveFolder + '/') === 0) persist();
  };
  Module['savePending'] = function () { return syncing || again; };
});

// Right after main has handed the game to the browser's frame callback: see BrowserLoop.cpp.
Module['postRun'] = (Module['postRun'] || []).concat(function () {
  if (Module['stackFloor']) stackRestore(Module['stackFloor']);
});
