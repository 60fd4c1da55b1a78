// A new player's first session in headless chromium, as the desktop window journey plays it:
// title, hub, tutorial declined, map, level 1 won with touch swipes, hub, map with level 2 open;
// then the page reloaded, level 2 still open, and the page started once more with its server
// gone, from the service worker's copy. Every screen on the way is a screenshot that must be a
// full, drawn picture, and the console must hold no error.
// With --isolated the server sends the headers of cross-origin isolation, and the page must play
// the build with threads.
//   node journey.js SITE_FOLDER OUT_FOLDER [--isolated]
'use strict';
const fs = require('fs');
const path = require('path');
const { serve } = require('./serve.js');
const { decode, colours } = require('./png.js');
const puppeteer = require(require.resolve('puppeteer-core', { paths: [process.env.OF_WEB_TOOLS || ''] }));

const SCREEN_W = 720, SCREEN_H = 1280;  // the game's logical screen
const MIN_COLOURS = 64;                 // fewer, and a picture is blank or nearly so
const WEAPONS = new Set(['sword', 'kick', 'knuckle', 'kunay', 'Punch', 'fun']);
const WAIT = 30000;                     // milliseconds for any one state; generous for a busy machine
const BATTLE = 180000;                  // for the whole first battle

class Failed extends Error {}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class Game {
  constructor(page, out) {
    this.page = page;
    this.out = out;
    this.shots = 0;
    this.started = Date.now();
  }

  async dump() {
    const text = await this.page.evaluate(() => (window.Module && Module.calledRun && Module.ccall)
                                                  ? Module.ccall('of_state_dump', 'string', [], []) : '');
    return text ? JSON.parse(text) : null;
  }

  async until(check, what, timeout = WAIT) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      const d = await this.dump();
      if (d && check(d)) return d;
      await sleep(30);
    }
    throw new Failed('timed out after ' + timeout / 1000 + ' s waiting for ' + what);
  }

  // Logical screen points to page points: through the canvas's place on the page, then the
  // game's own letterbox inside the canvas's pixels.
  async toPage() {
    const box = await this.page.evaluate(() => {
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height, w: c.width, h: c.height };
    });
    const scale = Math.min(box.w / SCREEN_W, box.h / SCREEN_H);
    const left = (box.w - SCREEN_W * scale) / 2, top = (box.h - SCREEN_H * scale) / 2;
    return (x, y) => ({ x: box.left + (left + x * scale) * box.width / box.w,
                        y: box.top + (top + y * scale) * box.height / box.h });
  }

  // A finger's press at the first point, dragged through the others, lifted at the last.
  async touch(points) {
    const at = await this.toPage();
    const p = points.map((q) => at(q[0], q[1]));
    const screen = this.page.touchscreen;
    await screen.touchStart(p[0].x, p[0].y);
    for (const q of p.slice(1)) {
      await sleep(20);
      await screen.touchMove(q.x, q.y);
    }
    await sleep(20);
    await screen.touchEnd();
  }

  async mouseClick(point) {
    const at = (await this.toPage())(point[0], point[1]);
    await this.page.mouse.move(at.x, at.y);
    await this.page.mouse.down();
    await sleep(30);
    await this.page.mouse.up();
  }

  // Presses the button `name` (UI: canvas pixels, origin at the centre, y up) with a finger, or
  // with the mouse, and waits for `then`.
  async click(name, then, what, withMouse = false) {
    const centre = (d) => {
      const o = d.objects.find((o) => o.name === name && o.active);
      return o ? o.position : null;
    };
    const at = centre(await this.until(centre, 'button ' + name));
    const point = [SCREEN_W / 2 + at[0], SCREEN_H / 2 - at[1]];
    const press = () => (withMouse ? this.mouseClick(point) : this.touch([point]));
    await press();
    try {
      return await this.until(then, what, 3000);
    } catch (e) {
      // A press may land in a frame where the button does not take clicks yet (a panel still
      // opening): press once more if it is still there, else the next screen is late.
      if (centre(await this.dump())) await press();
      return this.until(then, what);
    }
  }

  async screenshot(label) {
    this.shots += 1;
    const file = path.join(this.out, String(this.shots).padStart(2, '0') + '-' + label + '.png');
    const canvas = await this.page.$('#canvas');
    await canvas.screenshot({ path: file });
    const box = await canvas.boundingBox();
    const picture = decode(fs.readFileSync(file));
    const seen = colours(picture);
    console.log(((Date.now() - this.started) / 1000).toFixed(1) + ' s ' + file + ': ' + picture.width + ' x ' +
                picture.height + ', ' + seen.count + ' colours');
    if (Math.abs(picture.width - Math.round(box.width)) > 1 || Math.abs(picture.height - Math.round(box.height)) > 1 ||
        seen.count < MIN_COLOURS)
      throw new Failed('the screenshot of ' + label + ' is not a full, drawn frame');
  }
}

const shown = (name) => (d) => d.objects.some((o) => o.name === name && o.active);
const scene = (name, button) => (d) => d.scene === name && shown(button)(d);
const boardState = (d) => (d._Board || {}).currentState;

function settled(d) {
  if (boardState(d) !== 'move') return false;
  return d._Board.allDots.every((column, c) => column.every((p, r) => p === null || (p.x === c && p.y === r)));
}

// The swap of two neighbours that destroys the most pieces, weapons counting most.
function bestSwap(board) {
  const w = board.width, h = board.heigth;
  const tags = board.allDots.map((column) => column.map((cell) => (cell ? cell.tag : null)));
  let best = [0];
  for (let c = 0; c < w; ++c)
    for (let r = 0; r < h; ++r)
      for (const [dc, dr] of [[1, 0], [0, 1]]) {
        if (c + dc >= w || r + dr >= h || !tags[c][r] || !tags[c + dc][r + dr]) continue;
        const t = tags.map((column) => column.slice());
        [t[c][r], t[c + dc][r + dr]] = [t[c + dc][r + dr], t[c][r]];
        const matched = new Set();
        for (let x = 0; x < w; ++x)
          for (let y = 0; y < h; ++y) {
            if (t[x][y] && x + 2 < w && t[x + 1][y] === t[x][y] && t[x + 2][y] === t[x][y])
              [[x, y], [x + 1, y], [x + 2, y]].forEach((q) => matched.add(q.join()));
            if (t[x][y] && y + 2 < h && t[x][y + 1] === t[x][y] && t[x][y + 2] === t[x][y])
              [[x, y], [x, y + 1], [x, y + 2]].forEach((q) => matched.add(q.join()));
          }
        let score = 0;
        for (const q of matched) {
          const [x, y] = q.split(',').map(Number);
          score += WEAPONS.has(t[x][y]) ? 10 : 1;
        }
        if (score > best[0]) best = [score, c, r, dc, dr];
      }
  return best;
}

function worldToScreen(camera, x, y) {
  const pixels = SCREEN_H / (2 * camera.orthographicSize);
  return [SCREEN_W / 2 + (x - camera.position[0]) * pixels, SCREEN_H / 2 - (y - camera.position[1]) * pixels];
}

async function playBattle(game) {
  const end = Date.now() + BATTLE;
  let swipes = 0, missed = 0;
  while (Date.now() < end) {
    const d = await game.until((d) => settled(d) || ['win', 'lose'].includes(boardState(d)), 'the board to take a move');
    if (boardState(d) !== 'move') return [d, swipes];
    const [score, c, r, dc, dr] = bestSwap(d._Board);
    if (score === 0) continue;  // nothing to make: the board shuffles itself
    // A finger drags a cell and a half towards the neighbour, in three steps.
    await game.touch([0, 1, 2, 3].map((i) => worldToScreen(d.camera, c + dc * 0.5 * i, r + dr * 0.5 * i)));
    try {
      await game.until((d) => boardState(d) !== 'move', 'the swap', 3000);
      swipes += 1;
      missed = 0;
    } catch (e) {
      if (++missed === 5) throw new Failed('five swipes in a row left the board as it was');
    }
  }
  throw new Failed('the battle was not over after ' + BATTLE / 1000 + ' s and ' + swipes + ' swipes');
}

async function levelTwoOpen(game, d) {
  await game.screenshot('map-level-2');
  const second = d.LevelButton[1];
  if (!(second.isActive && second.interactable && second.levelText === '2'))
    throw new Failed("level 2's button is not open on the map: " + JSON.stringify(second));
}

async function firstSession(game) {
  await game.until(scene('Splash', 'MainScene.PlayOne'), 'the title');
  await game.screenshot('title');
  await game.click('MainScene.PlayOne', scene('Main', 'Tutorial.OneStep'), 'the hub with its tutorial');
  await game.screenshot('hub-tutorial');
  await game.click('Tutorial.OneStep', shown('Tutorial.OffTutorial'), "the tutorial's offer");
  await game.screenshot('tutorial-offer');
  let d = await game.click('Tutorial.OffTutorial', (d) => !shown('Tutorial.OffTutorial')(d), 'the tutorial declined');
  if (d.SaveData.tutorial !== true) throw new Failed('declining the tutorial did not end it in the save record');
  await game.screenshot('hub');
  // The mouse presses this one: mouse and touch are one pointer.
  await game.click('MainScene.BattleGet', shown('LevelButton.ConfurmPanel(1)'), 'the map', true);
  await game.screenshot('map');
  await game.click('LevelButton.ConfurmPanel(1)', shown('ConfurmPanel.PlayOne'), "level 1's panel");
  await game.screenshot('level-1');
  await game.click('ConfurmPanel.PlayOne', scene('hello', 'FadePanelController.OK'), "the battle's start panel");
  await game.screenshot('battle-start');
  await game.click('FadePanelController.OK', shown('Tutorial.HelloAttTutorial'), "the battle's tutorial");
  await game.screenshot('battle-tutorial');
  await game.click('Tutorial.HelloAttTutorial', shown('Tutorial.HelloAttTutorialQuit'), "the tutorial's last page");
  await game.click('Tutorial.HelloAttTutorialQuit', (d) => !shown('Tutorial.HelloAttTutorialQuit')(d),
                   'the tutorial closed');
  await game.until((d) => boardState(d) === 'move', 'the board');
  await game.screenshot('board');

  // How long the game takes over each frame of the battle in motion, from emscripten's hooks
  // around every turn of the browser's frame callback.
  await game.page.evaluate(() => {
    Module.frameTimes = [];
    Module.frameGaps = [];
    Module.preMainLoop = () => {
      const now = performance.now();
      if (Module.turnStart) Module.frameGaps.push(now - Module.turnStart);
      Module.turnStart = now;
    };
    Module.postMainLoop = () => { Module.frameTimes.push(performance.now() - Module.turnStart); };
  });
  const [end, swipes] = await playBattle(game);
  const [times, gaps] = await game.page.evaluate(() => [Module.frameTimes, Module.frameGaps]);
  const at = (list, share) => list.sort((a, b) => a - b)[Math.min(list.length - 1, Math.floor(share * list.length))]
                                  .toFixed(1);
  console.log('frame time in the battle: the game\'s work median ' + at(times, 0.5) + ' ms, 95th percentile ' +
              at(times, 0.95) + ' ms, longest ' + at(times, 1) + ' ms; from frame to frame median ' + at(gaps, 0.5) +
              ' ms, 95th percentile ' + at(gaps, 0.95) + ' ms; over ' + times.length + ' frames');
  console.log('battle over after ' + swipes + ' swipes, at ' + end.time.toFixed(1) + ' s of game time: ' +
              boardState(end) + ', Hephaistos at ' + end.HephaistosScripts.HP + ' hit points');
  if (boardState(end) !== 'win') throw new Failed('the first battle was lost');
  d = await game.until(shown('BackToSplash.WinOK'), 'the win panel');
  await game.screenshot('won');
  if (shown('BackToSplash.LoseOK')(d) || d.HephaistosScripts.HP <= 0)
    throw new Failed('Hephaistos fell after the battle was won');
  d = await game.click('BackToSplash.WinOK', scene('Main', 'MainScene.BattleGet'), 'the hub again');
  await game.screenshot('hub-again');
  if (d.SaveData.isActive[1] !== true) throw new Failed('the save record does not open level 2');
  d = await game.click('MainScene.BattleGet', shown('LevelButton.ConfurmPanel(2)'), 'the map again');
  await levelTwoOpen(game, d);
}

// A later visit: the title, the hub without its tutorial, and the map with level 2 open.
async function laterVisit(game, label) {
  await game.until(scene('Splash', 'MainScene.PlayOne'), 'the title ' + label);
  await game.screenshot('title-' + label);
  await game.click('MainScene.PlayOne', scene('Main', 'MainScene.BattleGet'), 'the hub ' + label);
  const d = await game.click('MainScene.BattleGet', shown('LevelButton.ConfurmPanel(2)'), 'the map ' + label);
  if (d.SaveData.tutorial !== true || d.SaveData.isActive.slice(0, 3).join() !== 'true,true,false')
    throw new Failed('the save read back ' + label + ' is not the one left: ' + JSON.stringify(d.SaveData.isActive));
  await levelTwoOpen(game, d);
}

// A hidden page (another tab, the phone's home screen) pauses the game, which saves at once, as
// a phone's app going to the background does; shown again, it plays on.
async function hiddenPauses(game) {
  const show = (hidden) => game.page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const written = () => game.page.evaluate(() => Module.FS.stat('/save/vardel.dat').mtime.getTime());
  const before = await written();
  await sleep(50);
  await show(true);
  const held = (await game.dump()).frame;
  await sleep(300);
  if ((await game.dump()).frame !== held) throw new Failed('the game played on in a hidden page');
  if ((await written()) === before) throw new Failed('the game did not save as the page was hidden');
  await show(false);
  await game.until((d) => d.frame > held, 'the game to play on once the page is shown');
}

// Every write of the save folder has reached the browser's storage.
async function saved(page) {
  const end = Date.now() + WAIT;
  while (await page.evaluate(() => Module.savePending())) {
    if (Date.now() > end) throw new Failed('the save folder was not written to the browser');
    await sleep(20);
  }
}

async function main() {
  const [site, out, mode] = process.argv.slice(2);
  const isolated = mode === '--isolated';
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  const server = await serve(site, 0, isolated);
  const sockets = new Set();
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  const url = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(out, 'profile'),
    args: ['--no-sandbox', '--mute-audio'],
  });
  const problems = [];
  let game;
  try {
    const page = await browser.newPage();
    const log = fs.createWriteStream(path.join(out, 'console.txt'));
    page.on('console', (m) => {
      log.write(m.type() + ': ' + m.text() + '\n');
      // The page's own warnings of a lost save or a lost offline start count as errors too.
      if (m.type() === 'error' || /^(the game could not|the saved game could not|no offline start)/.test(m.text()))
        problems.push('console: ' + m.text());
    });
    page.on('pageerror', (e) => problems.push('page: ' + e.message));
    // A phone held upright.
    await page.setViewport({ width: 412, height: 846, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.firstFrameAt, { timeout: WAIT });
    console.log('the title\'s first frame ' + Math.round(await page.evaluate(() => Module.firstFrameAt)) +
                ' ms after the page began to load');
    const build = await page.evaluate(() => ({
      isolated: window.crossOriginIsolated,
      threads: performance.getEntriesByType('resource').some((r) => r.name.endsWith('/threads/game.wasm')),
    }));
    if (build.isolated !== isolated || build.threads !== isolated)
      throw new Failed('the page played the wrong build: ' + JSON.stringify(build));
    console.log(isolated ? 'cross-origin isolated: the build with threads' : 'not isolated: the one-thread build');
    game = new Game(page, out);
    await firstSession(game);
    await hiddenPauses(game);
    await saved(page);
    await page.reload();
    await laterVisit(game, 'after-reload');
    await saved(page);
    // The service worker's copy starts the page with no server at all.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((resolve) => { server.close(resolve); sockets.forEach((s) => s.destroy()); });
    await page.reload();
    await laterVisit(game, 'offline');
    if (problems.length) throw new Failed('the console holds errors:\n  ' + problems.join('\n  '));
    console.log('web journey passed in ' + ((Date.now() - game.started) / 1000).toFixed(1) + ' s, ' + game.shots +
                ' screenshots');
  } catch (e) {
    const lines = fs.readFileSync(path.join(out, 'console.txt'), 'utf8').trim().split('\n');
    console.error("the page's last console lines:\n  " + lines.slice(-15).join('\n  '));
    throw e;
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error('FAILED: ' + (e instanceof Failed ? e.message : e.stack));
  process.exit(1);
});
