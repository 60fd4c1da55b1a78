// The page around the game: the canvas kept at the game's 9:16 shape, as large as the screen
// allows and centred (the bars on the long sides, as the desktop window letterboxes), the loading
// bar while the files arrive, the game's build for the page, and the service worker that lets
// the page start without a network.
(function () {
  var canvas = document.getElementById('canvas');
  var bar = document.querySelector('#loading div');
  var aspect = 9 / 16;

  function fit() {
    var w = window.innerWidth, h = window.innerHeight;
    var width = Math.min(w, h * aspect), height = width / aspect;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.style.left = (w - width) / 2 + 'px';
    canvas.style.top = (h - height) / 2 + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  // Touches drive the game alone: no page scroll, pinch zoom or double-tap zoom.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart'].forEach(function (type) {
    document.addEventListener(type, function (e) { if (e.cancelable) e.preventDefault(); }, { passive: false });
  });

  window.Module = {
    canvas: canvas,
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
    },
    onRuntimeInitialized: function () { document.getElementById('loading').style.display = 'none'; },
    // The time from the page's start to the end of the game's first frame, for the page's figures.
    postMainLoop: function () { if (!Module.firstFrameAt) Module.firstFrameAt = performance.now(); },
    onAbort: function (what) {
      var failed = document.getElementById('failed');
      failed.textContent = 'The game stopped: ' + what;
      failed.style.display = 'block';
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); }
  };

  // With cross-origin isolation the game makes its pictures on workers; without, on one thread.
  var game = document.createElement('script');
  game.src = window.crossOriginIsolated ? 'threads/game.js' : 'game.js';
  game.async = true;
  document.body.appendChild(game);

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('no offline start: ' + e); });
  }
})();
