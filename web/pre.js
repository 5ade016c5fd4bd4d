// Runs inside brinehook.js before the game: where its output goes and how the store is kept.
// The page (page.js) sets Module.brinehookStoreWritable before the game starts.
Module.print = Module.print || ((text) => console.log(text));
Module.printErr = Module.printErr || ((text) => console.warn(text));
