// Each step doubles the light.
precision highp float;
uniform sampler2D u_texture;
uniform float u_exposure;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(min(color.rgb * exp2(u_exposure), color.a), color.a);
}
