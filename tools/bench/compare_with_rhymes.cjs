#!/usr/bin/env node
// Compares the rhyme lookup of this project with the npm package `rhymes`
// (2.0.0, pinned in data/package-lock.json) on the same common words: the
// list rhymedata writes to <build>/data/bench-words.txt. Our side runs the
// `rhyme` tool once on all the words (each looked up and its whole list read,
// as the Rhyme window does); the peer looks each word up in-process. The peer
// scans its whole dictionary for every word, so by default it is timed on an
// evenly spread sample of the words; --peer-words 0 times it on all of them.
'use strict';

const {spawnSync} = require('child_process');
const fs = require('fs');
const path = require('path');

const repo = path.resolve(__dirname, '..', '..');

function usage(message) {
  if (message) console.error(`compare_with_rhymes: ${message}`);
  console.error(
    'usage: compare_with_rhymes.cjs [--build DIR] [--words FILE] [--rhyme PROGRAM] [--data DIR]\n' +
      '                              [--peer-words N] [--repeat N]\n' +
      '  --build       build folder (default: build)\n' +
      '  --words       the common words, one a line (default: BUILD/data/bench-words.txt)\n' +
      '  --rhyme       the rhyme tool (default: BUILD/tools/rhyme/rhyme)\n' +
      '  --data        the rhyme data (default: BUILD/data)\n' +
      '  --peer-words  how many of the words the peer is timed on, evenly spread; 0: all (default 200)\n' +
      '  --repeat      runs of our side, the fastest counts (default 5)'
  );
  process.exit(2);
}

function parseArguments(argv) {
  const options = {build: path.join(repo, 'build'), peerWords: 200, repeat: 5};
  for (let i = 0; i < argv.length; i += 2) {
    const value = argv[i + 1];
    if (value === undefined) usage(`${argv[i]} needs a value`);
    switch (argv[i]) {
      case '--build': options.build = path.resolve(value); break;
      case '--words': options.words = path.resolve(value); break;
      case '--rhyme': options.rhyme = path.resolve(value); break;
      case '--data': options.data = path.resolve(value); break;
      case '--peer-words': options.peerWords = Number.parseInt(value, 10); break;
      case '--repeat': options.repeat = Number.parseInt(value, 10); break;
      default: usage(`unknown option ${argv[i]}`);
    }
  }
  options.words ??= path.join(options.build, 'data', 'bench-words.txt');
  options.rhyme ??= path.join(options.build, 'tools', 'rhyme', 'rhyme');
  options.data ??= path.join(options.build, 'data');
  if (!(options.peerWords >= 0) || !(options.repeat >= 1)) usage('counts must be numbers');
  return options;
}

function seconds(start) {
  return Number(process.hrtime.bigint() - start) / 1e9;
}

function timeOurs(options, words) {
  let best = Infinity;
  for (let run = 0; run < options.repeat; ++run) {
    const start = process.hrtime.bigint();
    const result = spawnSync(options.rhyme, ['--data', options.data, ...words], {stdio: 'ignore'});
    const elapsed = seconds(start);
    if (result.error) throw new Error(`cannot run ${options.rhyme}: ${result.error.message}`);
    if (result.status !== 0) throw new Error(`${options.rhyme} exited with status ${result.status}`);
    best = Math.min(best, elapsed);
  }
  return words.length / best;
}

function timePeer(options, words) {
  const rhymes = require(path.join(repo, 'data', 'node_modules', 'rhymes'));
  const count = options.peerWords === 0 ? words.length : Math.min(options.peerWords, words.length);
  const sample = [];
  for (let i = 0; i < count; ++i) sample.push(words[Math.floor((i * words.length) / count)]);
  rhymes(sample[0]); // the first call pays for loading the dictionary
  const start = process.hrtime.bigint();
  for (const word of sample) rhymes(word);
  return {rate: sample.length / seconds(start), timed: sample.length};
}

function main() {
  const options = parseArguments(process.argv.slice(2));
  if (!fs.existsSync(options.words)) usage(`no word list at ${options.words}; build the rhyme-data target first`);
  if (!fs.existsSync(options.rhyme)) usage(`no rhyme tool at ${options.rhyme}; build it first`);
  const words = fs.readFileSync(options.words, 'utf8').split('\n').filter(Boolean);

  const ours = timeOurs(options, words);
  const peer = timePeer(options, words);
  console.log(`words:        ${words.length} from ${options.words}`);
  console.log(`rhyme tool:   ${ours.toFixed(0)} words/s (lookup and whole list, best of ${options.repeat} runs)`);
  console.log(`rhymes 2.0.0: ${peer.rate.toFixed(2)} words/s (timed on ${peer.timed} of the words)`);
  console.log(`ratio:        ${(ours / peer.rate).toFixed(0)} times the peer's words per second`);
}

try {
  main();
} catch (error) {
  console.error(`compare_with_rhymes: ${error.message}`);
  process.exit(1);
}
