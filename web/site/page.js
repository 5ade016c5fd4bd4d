// The page around the game: its address's options, the store on IndexedDB with a lock per
// store, the service worker, full screen on the first tap, a hidden page's store copy.
"use strict";

const STORE = "/store";
const LOCK = "brinehook-store:" + STORE;
// Canvas pixels at most at the full picture set's size: 1080 rows for the design's 1920 x 1080.
const FULL_SET_ROWS = 1080;
// In the game's languages: the game is open in another tab, and this one keeps nothing.
const OTHER_TAB = {
  en: "Brinehook is open in another tab: this one plays, but keeps no progress.",
  de: "Brinehook ist in einem anderen Tab offen: dieser spielt, speichert aber nichts.",
  fr: "Brinehook est ouvert dans un autre onglet : celui-ci joue sans rien enregistrer.",
  es: "Brinehook está abierto en otra pestaña: esta juega, pero no guarda nada.",
};

// The address's options, as the command line takes them; only these.
function commandLine(params) {
  const args = [];
  for (const name of ["play", "seed", "lang", "ticks"]) {
    if (params.has(name)) args.push("--" + name, params.get(name));
  }
  for (const name of ["autoplay", "until-level-end"]) {
    if (params.has(name)) args.push("--" + name);
  }
  return args;
}

const realRatio = window.devicePixelRatio || 1;
Object.defineProperty(window, "devicePixelRatio", {
  get: () => Math.max(1, Math.min(realRatio, FULL_SET_ROWS / Math.max(1, window.innerHeight))),
});

function reloadOnceUnderWorker() {
  if (!("serviceWorker" in navigator)) return false;
  navigator.serviceWorker.register("service-worker.js").catch((e) => console.warn("service worker:", e));
  if (window.crossOriginIsolated) return false;
  // The worker adds the headers the threads need; the first visit reloads once it has taken over.
  if (sessionStorage.getItem("brinehook-reloaded")) return false;
  sessionStorage.setItem("brinehook-reloaded", "1");
  navigator.serviceWorker.ready.then(() => window.location.reload());
  return true;
}

function holdStoreLock() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request(LOCK, { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      // Held for as long as the page lives.
      return lock ? new Promise(() => {}) : undefined;
    });
  });
}

function showNote(text) {
  const note = document.getElementById("note");
  note.textContent = text;
  note.style.display = "block";
}

function firstTap() {
  const root = document.documentElement;
  if (root.requestFullscreen && !document.fullscreenElement) {
    root.requestFullscreen({ navigationUI: "hide" })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => {});
  }
}

async function start() {
  if (reloadOnceUnderWorker()) return;
  const params = new URLSearchParams(window.location.search);
  const args = commandLine(params);
  const autoplay = params.has("autoplay");
  const writable = autoplay ? false : await holdStoreLock();
  if (!writable && !autoplay) {
    const lang = (params.get("lang") || navigator.language || "en").slice(0, 2);
    showNote(OTHER_TAB[lang] || OTHER_TAB.en);
  }
  // Back does what Esc does: the page keeps one entry of its own to go back from.
  history.pushState({ brinehook: true }, "");
  window.addEventListener("popstate", () => {
    history.pushState({ brinehook: true }, "");
    const canvas = document.getElementById("canvas");
    for (const type of ["keydown", "keyup"]) {
      canvas.dispatchEvent(new KeyboardEvent(type, { key: "Escape", code: "Escape", keyCode: 27, bubbles: true }));
    }
  });
  window.addEventListener("pointerdown", firstTap, { once: true });
  for (const type of ["touchmove", "gesturestart", "dblclick"]) {
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }

  let syncing = false;
  let again = false;
  function syncStore() {
    if (!writable) return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn("brinehook: the store could not be saved:", error);
      if (again) {
        again = false;
        syncStore();
      }
    });
  }

  // The player left the game (the map's "Leave the game?"): the page goes back to where it
  // was opened from, once the store is saved. A run bounded by the address stays on the page.
  const bounded = autoplay || params.has("ticks") || params.has("until-level-end");
  function leavePage() {
    if (bounded) return;
    const away = () => {
      history.go(-2);  // past the page's own entry for Back, and the page itself
      // Opened with nothing before it (from the home screen): the window closes instead.
      setTimeout(() => window.close(), 500);
    };
    if (!writable) {
      away();
      return;
    }
    Module.FS.syncfs(false, (error) => {
      if (error) console.warn("brinehook: the store could not be saved:", error);
      away();
    });
  }

  window.Module = Object.assign(window.Module || {}, {
    canvas: document.getElementById("canvas"),
    arguments: args,
    brinehookStoreWritable: writable,
    // After the frame the commit came in: a step is never copied half done.
    brinehookStoreCommitted: () => setTimeout(syncStore, 0),
    brinehookEnded: () => setTimeout(leavePage, 0),
    onRuntimeInitialized: () => {
      const FS = Module.FS;
      FS.mkdir(STORE);
      // A run of the built-in player keeps its progress in memory only.
      if (!autoplay) FS.mount(FS.filesystems.IDBFS, {}, STORE);
      args.push("--assets", "/assets", "--data-dir", STORE);
      FS.syncfs(true, (error) => {
        if (error) console.warn("brinehook: the stored progress could not be read:", error);
        window.brinehookStarted = performance.now();
        try {
          Module.callMain(args);
        } catch (e) {
          // The frame loop unwinds main's stack to hand it to the browser.
          if (e !== "unwind" && !(e && e.name === "ExitStatus")) throw e;
        }
        window.brinehookRunning = true;
        // For tests that drive the page from outside, read only: the running scene, the run's
        // pause, the captain's place and rum, the touches heard (src/app/PageState.h).
        window.brinehookState = () => JSON.parse(Module.UTF8ToString(Module._brinehook_page_state()));
      });
    },
  });
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") syncStore();
  });
  const script = document.createElement("script");
  script.src = "brinehook.js";
  document.body.appendChild(script);
}

start();
